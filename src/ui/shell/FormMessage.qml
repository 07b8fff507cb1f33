import QtQuick
import Tellura

// The red message line of the sign-in forms. It shows the core's text as its form hands it on, as it was
// written (Dutch validation texts or the service's own message), and wraps at the column's width.
Text {
    required text

    width: 352
    font.pixelSize: Theme.fontMessage
    font.weight: Font.Normal
    color: Theme.expense
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignTop
    // At word boundaries; a word longer than the line (a quoted web address) breaks inside it.
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
