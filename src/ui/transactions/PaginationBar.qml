pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// The footer card under a paged list: "Toon" with the page-size choice and, while there is more than one
// page, the page navigator at the right end. The bar writes the page number (and, through the selector,
// the page size) into the page, which shares them with the window, and then asks for a rebuild; the core
// clamps the number and writes it back.
Item {
    id: bar
    objectName: "PaginationBar"

    // The page's values; the bar's writes leave through the *_written signals, which the page applies at
    // once, so a write has reached the window before refresh_list asks for the rebuild.
    property int page_number: 1
    property int page_size_index: 1
    property int page_count: 1

    signal page_number_written(int number)
    signal page_size_index_written(int index)
    signal refresh_list()

    function next_page() {
        bar.page_number_written(Math.min(bar.page_count, bar.page_number + 1));
        bar.refresh_list();
    }

    function previous_page() {
        bar.page_number_written(Math.max(bar.page_number - 1, 1));
        bar.refresh_list();
    }

    // Runs on every pick, also of the choice already shown: the list goes back to its first page.
    function page_size_changed() {
        bar.page_number_written(1);
        bar.refresh_list();
    }

    // The label, the selector and the navigator side by side with the bar's margins.
    readonly property real minimum_width: 16 + paginationRow.implicitWidth + 12

    implicitHeight: 56
    height: 56
    Layout.minimumHeight: 56
    Layout.maximumHeight: 56

    ShadowRect {
        objectName: "cardShadow"
        anchors.fill: parent
        radius: Theme.cardRadius
        offsetY: 1
        blur: 3
        color: Theme.cardShadow
        hollow: true
    }

    Rectangle {
        objectName: "card"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        RowLayout {
            id: paginationRow
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 12
            spacing: 8

            Text {
                objectName: "showLabel"
                Layout.preferredHeight: 56
                text: qsTr("Toon")
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            SelectBox {
                objectName: "pageSizeSelector"
                Layout.minimumWidth: 96
                Layout.maximumWidth: 96
                Layout.preferredWidth: 96
                Layout.alignment: Qt.AlignVCenter
                model: ["5", "10", "25", "Alles"]
                current_index: bar.page_size_index
                onCurrent_index_edited: index => bar.page_size_index_written(index)
                onSelection_changed: bar.page_size_changed()
            }

            Item {
                objectName: "filler"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: 0
            }

            Repeater {
                model: bar.page_count > 1 ? 1 : 0
                delegate: PageNavigator {
                    Layout.preferredHeight: 56
                    page_number: bar.page_number
                    page_count: bar.page_count
                    onPrevious_requested: bar.previous_page()
                    onNext_requested: bar.next_page()
                }
            }
        }
    }
}
