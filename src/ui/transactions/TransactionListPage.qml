pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The costs page and the income page: three list-mode tabs and the new-entry button, the search box, the
// "Totaal" and "Aantal" cards, then the rows of the selected list or the state card in their place, and the
// pagination bar while the core asks for it. The page keeps no data: it shows the list it is given and hands
// every change of the list's controls to the list, which keeps the rules (a new mode, search or page size
// starts at the first page) and asks for the rebuild.
Item {
    id: page
    objectName: list.is_income ? "IncomePage" : "ExpensesPage"

    required property TransactionListState list
    // Whether the one load behind both lists runs.
    required property bool loading
    // What the rows ask for.
    required property TransactionActions actions

    readonly property bool is_income_page: list.is_income
    readonly property int list_mode: list.list_mode
    readonly property bool has_search_text: list.search_text !== ""
    readonly property string new_entry_text: is_income_page ? "+ Nieuwe inkomst" : "+ Nieuwe kost"
    readonly property string search_placeholder_text: is_income_page ? qsTr("Zoek inkomsten...")
                                                                     : qsTr("Zoek kosten...")
    readonly property real content_width: width
    readonly property real content_height: height

    // What the rows ask for (a pay or archive click acts only when the window's row-action gate admits it).
    function edit_entry(transaction_id: double) {
        page.actions.edit(transaction_id);
    }
    function set_entry_archived(transaction_id: double, archived: bool) {
        page.actions.set_archived(transaction_id, archived);
    }
    function set_entry_paid(occurrence_date: string, transaction_id: double, paid: bool) {
        page.actions.set_paid(occurrence_date, transaction_id, paid);
    }

    readonly property RowListModel visible_rows: list_mode === 0 ? list.rows
                                               : list_mode === 1 ? list.rows_mode1 : list.rows_mode2
    readonly property int visible_count: list_mode === 0 ? list.count_mode0
                                                         : list_mode === 1 ? list.count_mode1 : list.count_mode2
    readonly property string visible_total_text: list_mode === 0 ? list.total_mode0_text
                                                                 : list_mode === 1 ? list.total_mode1_text
                                                                                   : list.total_mode2_text
    readonly property int _visible_row_count: visible_rows ? visible_rows.count : 0

    readonly property string recurring_tab_label: qsTr("Herhalend")
    readonly property string one_time_tab_label: qsTr("Eenmalig")
    readonly property int recurring_tab_count: list.count_mode0
    readonly property int one_time_tab_count: list.count_mode1
    readonly property int archived_tab_count: list.count_mode2 >= 1 ? list.count_mode2 : -1
    readonly property color recurring_tab_color: list_mode === 0 ? Theme.white
                                                                 : recurringTab.hovered ? Theme.accent : Theme.textSecondary
    readonly property color one_time_tab_color: list_mode === 1 ? Theme.white
                                                                : oneTimeTab.hovered ? Theme.accent : Theme.textSecondary
    readonly property color archived_tab_color: list_mode === 2 || archivedTab.hovered ? Theme.textPrimary
                                                                                       : Theme.textSecondary

    // The search box reports its whole text after every edit, and the clear button reports the empty text.
    function search_edited(text: string) {
        page.list.search(text);
    }

    // Both summary cards keep the wider card's need, so that they stay equally wide however their labels
    // differ in length.
    readonly property real _summary_card_minimum: Math.max(totalCard.minimum_width, countCard.minimum_width)

    readonly property real _placeholder_width: placeholderSlot.count > 0
                                               ? placeholderSlot.itemAt(0)?.implicitWidth ?? 0 : 0
    // The widest of the toolbar with both tabs at their content, the search box with its placeholder, the
    // summary row, and the cards below at their own minimum; the page host widens its viewport for it.
    readonly property real minimum_width: {
        let widest = Math.max(recurringTab.implicitWidth + oneTimeTab.implicitWidth + archivedTab.implicitWidth
                                  + newEntryButton.Layout.minimumWidth + 3 * 8,
                              12 + 15 + 8 + page._placeholder_width + 6,
                              2 * page._summary_card_minimum + 12)
        const children = column.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child instanceof MonthList || child instanceof ListCard || child instanceof PaginationBar)
                widest = Math.max(widest, child.minimum_width)
        }
        return widest
    }

    implicitWidth: Math.max(minimum_width, column.implicitWidth)
    implicitHeight: column.implicitHeight
    Layout.minimumWidth: minimum_width

    ColumnLayout {
        id: column
        width: page.width
        spacing: 18

        RowLayout {
            objectName: "toolbarRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            spacing: 8

            FilterTab {
                id: recurringTab
                objectName: "recurringTab"
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                Layout.alignment: Qt.AlignTop
                selected: page.list_mode === 0
                icon_name: "arrow-repeat"
                label_text: page.recurring_tab_label
                count: page.recurring_tab_count
                content_color: page.recurring_tab_color
                onClicked: page.list.select_list_mode(0)
            }
            FilterTab {
                id: oneTimeTab
                objectName: "oneTimeTab"
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                Layout.alignment: Qt.AlignTop
                selected: page.list_mode === 1
                icon_name: "receipt"
                label_text: page.one_time_tab_label
                count: page.one_time_tab_count
                content_color: page.one_time_tab_color
                onClicked: page.list.select_list_mode(1)
            }
            FilterTab {
                id: archivedTab
                objectName: "archivedTab"
                Layout.preferredWidth: implicitWidth
                Layout.alignment: Qt.AlignTop
                archive_style: true
                selected: page.list_mode === 2
                icon_name: "archive"
                label_text: ""
                count: page.archived_tab_count
                content_color: page.archived_tab_color
                onClicked: page.list.select_list_mode(2)
            }
            PrimaryButton {
                id: newEntryButton
                objectName: "newEntryButton"
                // 180 wide, or wider where the label needs it.
                Layout.preferredWidth: Layout.minimumWidth
                Layout.minimumWidth: fitted_width(180)
                Layout.maximumWidth: Layout.minimumWidth
                Layout.preferredHeight: 46
                Layout.alignment: Qt.AlignTop
                text: page.new_entry_text
                onClicked: page.list.add_entry()
            }
        }

        Rectangle {
            objectName: "searchBox"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            radius: 12
            color: Theme.lightFill
            border.width: 1
            border.color: searchInput.activeFocus ? Theme.accent : Theme.cardBorder

            Behavior on border.color {
                ColorAnimation { duration: 200; easing.type: Easing.Linear }
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 6
                spacing: 8

                TintedIcon {
                    objectName: "searchIcon"
                    Layout.preferredWidth: 15
                    Layout.preferredHeight: 15
                    source: Theme.icon("search")
                    color: Theme.textSecondary
                    Accessible.role: Accessible.Graphic
                    Accessible.name: ""
                }

                Item {
                    objectName: "searchField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44

                    Repeater {
                        id: placeholderSlot
                        model: searchInput.text === "" ? 1 : 0
                        delegate: SearchPlaceholder {
                            width: parent ? parent.width : 0
                            text: page.search_placeholder_text
                        }
                    }

                    PaletteTextInput {
                        id: searchInput
                        objectName: "searchInput"
                        anchors.fill: parent
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        color: Theme.textPrimary
                        cursorDelegate: Rectangle {
                            width: 1
                            color: Theme.textPrimary
                            visible: searchInput.cursorVisible
                        }
                        Accessible.role: Accessible.EditableText
                        Accessible.name: text
                        // Set once, not bound: from here on the box holds what is typed and reports it. The list's
                        // search text outlives the page, so a page made anew starts with it in its box.
                        Component.onCompleted: text = page.list.search_text
                        onTextEdited: page.search_edited(text)
                    }
                }

                Repeater {
                    model: searchInput.text !== "" ? 1 : 0
                    delegate: SearchClearButton {
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 30
                        onClicked: {
                            searchInput.text = "";
                            page.search_edited("");
                        }
                    }
                }
            }
        }

        RowLayout {
            objectName: "summaryRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 66
            spacing: 12

            ListSummaryCard {
                id: totalCard
                objectName: "totalCard"
                Layout.fillWidth: true
                Layout.minimumWidth: page._summary_card_minimum
                Layout.preferredWidth: 1
                Layout.preferredHeight: 66
                label_text: qsTr("Totaal")
                value_text: page.visible_total_text
                accent_color: page.is_income_page ? Theme.income : Theme.expense
            }
            ListSummaryCard {
                id: countCard
                objectName: "countCard"
                Layout.fillWidth: true
                Layout.minimumWidth: page._summary_card_minimum
                Layout.preferredWidth: 1
                Layout.preferredHeight: 66
                label_text: qsTr("Aantal")
                value_text: String(page.visible_count)
                accent_color: Theme.accent
            }
        }

        Repeater {
            objectName: "monthListSlot"
            model: page._visible_row_count > 0 ? 1 : 0
            delegate: MonthList {
                Layout.fillWidth: true
                rows: page.visible_rows
                // Whatever mode selects the archived rows, they offer restore and no payment.
                archived_list: page.list_mode !== 0 && page.list_mode !== 1
                onEdit_entry: id => page.edit_entry(id)
                onSet_entry_archived: (id, archived) => page.set_entry_archived(id, archived)
                onSet_entry_paid: (date, id, paid) => page.set_entry_paid(date, id, paid)
            }
        }

        Repeater {
            objectName: "listCardSlot"
            model: page._visible_row_count > 0 ? 0 : 1
            delegate: ListCard {
                Layout.fillWidth: true
                loading: page.loading
                has_search_text: page.has_search_text
                is_income_page: page.is_income_page
                list_mode: page.list_mode
                onAdd_entry: page.list.add_entry()
            }
        }

        Repeater {
            objectName: "paginationSlot"
            model: page.list.show_pagination ? 1 : 0
            delegate: PaginationBar {
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                page_number: page.list.page_number
                page_size_index: page.list.page_size_index
                page_count: page.list.page_count
                onPage_size_chosen: index => page.list.choose_page_size(index)
                onPrevious_page_requested: page.list.show_previous_page()
                onNext_page_requested: page.list.show_next_page()
            }
        }
    }
}
