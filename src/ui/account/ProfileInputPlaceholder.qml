import QtQuick
import Tellura

// The grey hint in an empty input of the account page. It lies under the text input (which has no
// background), where typed text will start, and takes no input: a click on it reaches the input. It is
// never masked, also in a password box.
Text {
    objectName: "ProfileInputPlaceholder"
    x: 12
    y: 0
    width: implicitWidth
    height: 42
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: Theme.fontBody
    font.weight: Font.Normal
    color: Theme.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
