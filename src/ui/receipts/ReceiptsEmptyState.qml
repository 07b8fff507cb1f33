import QtQuick
import QtQuick.Layouts
import Tellura

// The card that stands in for the receipt list while it has no receipts. Its button starts an upload like
// the header's, but has no busy state of its own.
Item {
    id: root
    objectName: "ReceiptsEmptyState"

    signal add_receipt_requested()

    implicitWidth: panel.implicitWidth
    implicitHeight: panel.implicitHeight
    Layout.minimumWidth: panel.implicitWidth
    Layout.preferredHeight: panel.implicitHeight

    ShadowRect {
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 3
        color: Theme.cardShadow
        hollow: true
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        EmptyStatePanel {
            id: panel
            objectName: "panel"
            x: 0
            y: 0
            width: card.width
            height: card.height
            icon: Theme.icon("receipt")
            icon_color: Theme.accent
            icon_background: Theme.withAlpha(Theme.accent, 0.1)
            message: qsTr("Nog geen bonnetjes")
            hint_text: qsTr("Tik op + om je eerste bonnetje te uploaden")
            show_action: true
            action_text: qsTr("+ Bonnetje uploaden")
            onAction_clicked: root.add_receipt_requested()
        }
    }
}
