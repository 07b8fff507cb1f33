import QtQuick
import QtQuick.Layouts
import Tellura

// The heading of an account form card.
Text {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignTop
    font.pixelSize: Theme.fontButton
    font.weight: Font.Bold
    color: Theme.textPrimary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
