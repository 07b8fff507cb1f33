import QtQuick
import Tellura

// What the activity card shows while the feed has no items.
Item {
    id: root

    readonly property real minimum_width: 56 + Math.max(title.implicitWidth, message.implicitWidth)

    implicitHeight: 28 + title.implicitHeight + 4 + message.implicitHeight + 28
    implicitWidth: minimum_width

    Column {
        x: 28
        y: 28
        width: Math.max(0, root.width - 56)
        spacing: 4

        Text {
            id: title
            objectName: "title"
            width: parent.width
            text: qsTr("Geen activiteiten")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            id: message
            objectName: "message"
            width: parent.width
            text: qsTr("Er zijn nog geen wijzigingen vastgelegd.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            font.pixelSize: 12
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
