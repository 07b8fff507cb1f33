import QtQuick
import QtQuick.Layouts
import Tellura

// The account page's one message line, shared by its three forms: the core's validation, progress or result
// text, red on a faint red for an error and green on a faint green otherwise. It wraps and grows.
Rectangle {
    id: banner
    objectName: "ProfileMessageBanner"

    required property string message
    required property bool is_error
    readonly property color _tone: is_error ? Theme.expense : Theme.income

    implicitHeight: label.implicitHeight + 24
    Layout.preferredHeight: implicitHeight
    radius: 10
    color: Theme.withAlphaByte(_tone, 0x1c)

    Text {
        id: label
        objectName: "text"
        x: 12
        y: 12
        width: banner.width - 24
        text: banner.message
        textFormat: Text.PlainText
        // At word boundaries; a word longer than the line (a quoted web address) breaks inside it.
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
        font.pixelSize: Theme.fontMessage
        font.weight: Font.DemiBold
        color: banner._tone
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
