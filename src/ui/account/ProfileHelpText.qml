import QtQuick
import QtQuick.Layouts
import Tellura

// A grey explanation in an account form card, wrapped at word boundaries to the card's inner width.
Text {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignLeft
    font.pixelSize: Theme.fontSmall
    font.weight: Font.Normal
    color: Theme.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
