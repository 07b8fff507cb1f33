import QtQuick
import Tellura

// The caption of a list-mode tab, in the tab's content colour.
Text {
    objectName: "FilterTabLabel"
    height: 44
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    verticalAlignment: Text.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.weight: Font.Medium
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
