import QtQuick
import Tellura

// The grey hint inside an empty input box. It starts where typed text starts (the box keeps 12 px free on
// the left) and lies under the text input, so a click on it still reaches the input.
Text {
    x: 12
    y: 0
    width: implicitWidth
    height: 42
    font.pixelSize: Theme.fontBody
    font.weight: Font.Normal
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.NoWrap
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
