import QtQuick
import Tellura
import Tellura.App

// The red message line of the sign-in forms. It shows the core's text as it was written (Dutch validation
// texts or the service's own message) and wraps at the column's width.
Text {
    width: 352
    text: MainWindow.session ? MainWindow.session.auth_message : ""
    font.pixelSize: Theme.fontMessage
    font.weight: Font.Normal
    color: Theme.expense
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignTop
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
