import QtQuick
import Tellura

// The grey hint behind the empty search input; clicks and typing pass through to the input.
Text {
    objectName: "SearchPlaceholder"
    height: 44
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    verticalAlignment: Text.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
