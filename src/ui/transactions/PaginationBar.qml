pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// The footer card under a paged list: "Toon" with the page-size choice and, while there is more than one
// page, the page navigator at the right end. The bar shows the list's page, page count and page size and
// reports what the user asks for; the list moves within its pages, goes back to the first page on every
// page-size pick and asks for the rebuild, which writes the page back.
Item {
    id: bar
    objectName: "PaginationBar"

    property int page_number: 1
    property int page_size_index: 1
    property int page_count: 1

    // Every pick, also of the size already chosen.
    signal page_size_chosen(int index)
    signal previous_page_requested()
    signal next_page_requested()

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
                // Reported on every pick, before the selection's own report, which the bar has no use for.
                onCurrent_index_edited: index => bar.page_size_chosen(index)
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
                    onPrevious_requested: bar.previous_page_requested()
                    onNext_requested: bar.next_page_requested()
                }
            }
        }
    }
}
