import QtQuick
import Tellura

// One weekday abbreviation of the calendar's header row, centred in the slot the row gives it.
Item {
    id: root

    required property string modelData
    required property int index

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "label"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        text: root.modelData
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        font.pixelSize: 11
        font.weight: Font.Bold
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
