import QtQuick
import QtQuick.Layouts
import Tellura

// The grey name above an input of the account forms.
Text {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    horizontalAlignment: Text.AlignLeft
    font.pixelSize: Theme.fontSmall
    font.weight: Font.Normal
    color: Theme.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
