pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// Stands in for the rows card while the selected list is empty: "Laden..." during a load, the no-results
// panel while a search text is stored, the empty state otherwise. The loading test comes first, so a load
// never shows "nothing found".
Item {
    id: card
    objectName: "ListCard"

    // The page's values; the action of the empty state leaves as add_entry.
    property bool loading: false
    property bool has_search_text: false
    property bool is_income_page: false
    property int list_mode: 0

    signal add_entry()

    readonly property bool _loading: loading
    readonly property bool _searching: has_search_text

    readonly property real minimum_width: column.implicitWidth

    implicitHeight: column.implicitHeight
    height: implicitHeight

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
    }

    ColumnLayout {
        id: column
        width: card.width
        spacing: 0

        Repeater {
            model: card._loading ? 1 : 0
            delegate: SearchLoadingState {
                Layout.fillWidth: true
            }
        }
        Repeater {
            model: !card._loading && card._searching ? 1 : 0
            delegate: SearchNoResultsState {
                Layout.fillWidth: true
            }
        }
        Repeater {
            model: !card._loading && !card._searching ? 1 : 0
            delegate: TransactionEmptyState {
                Layout.fillWidth: true
                is_income_page: card.is_income_page
                list_mode: card.list_mode
                onAction_clicked: card.add_entry()
            }
        }
    }
}
