import QtQuick
import QtQuick.Layouts
import Tellura

// The receipts page's message about the last upload (progress, success or failure), composed by the core.
// Red on a faint red for a failure, green on a faint green otherwise; the text wraps and the banner grows.
Rectangle {
    id: banner
    objectName: "ReceiptsMessageBanner"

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
