import QtQuick
import Tellura

// One insight: a dot in the colour of its kind beside the first line of its text, which wraps at word
// boundaries and is never cut; a word longer than the row (a quoted web address) breaks inside the row.
Item {
    id: root

    required property int index
    required property string message_text
    required property color accent_color

    implicitHeight: Math.max(8, text.implicitHeight)

    Rectangle {
        objectName: "dot"
        y: 5
        width: 8
        height: 8
        radius: 4
        color: root.accent_color
    }

    Text {
        id: text
        objectName: "text"
        x: 18
        width: Math.max(0, root.width - 18)
        height: root.height
        text: root.message_text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: Theme.textPrimary
    }
}
