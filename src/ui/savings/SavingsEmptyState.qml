import QtQuick
import QtQuick.Layouts
import Tellura

// What the savings page shows below its caption while there is no goal: the shared empty-state panel on a
// white card, inviting the user to make the first goal.
Item {
    id: root

    objectName: "SavingsEmptyState"

    signal add_goal_requested()

    implicitWidth: panel.implicitWidth
    implicitHeight: panel.implicitHeight
    Layout.minimumHeight: panel.implicitHeight
    Layout.preferredHeight: panel.implicitHeight

    ShadowRect {
        objectName: "shadow"
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 3
        color: Theme.withAlphaByte(Theme.black, 10)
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
            anchors.fill: parent
            icon: Theme.icon("piggy-bank-fill")
            icon_background: Theme.withAlpha(Theme.accent, 0.1)
            icon_color: Theme.accent
            message: qsTr("Nog geen spaardoelen")
            hint_text: qsTr("Maak je eerste spaardoel aan om te beginnen met sparen.")
            show_action: true
            action_text: qsTr("+ Nieuw spaardoel")
            onAction_clicked: root.add_goal_requested()
        }
    }
}
