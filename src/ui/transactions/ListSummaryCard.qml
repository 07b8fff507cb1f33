import QtQuick
import QtQuick.Layouts
import Tellura

// One of the two cards above the list: a label over a value, both in the card's accent, on a faint
// gradient of that accent.
Item {
    id: card
    objectName: "ListSummaryCard"

    property color accent_color: Theme.accent
    property string label_text: ""
    property string value_text: ""

    // The label stays whole; the value gives way with an ellipsis.
    readonly property real minimum_width: 12 + labelText.implicitWidth + 12

    implicitHeight: 66

    GradientRect {
        objectName: "cardBody"
        anchors.fill: parent
        radius: 16
        borderWidth: 1
        borderColor: Theme.withAlpha(card.accent_color, 0.2)
        startColor: Theme.withAlpha(card.accent_color, 0.1)
        endColor: Theme.withAlpha(card.accent_color, 0.05)
    }

    ColumnLayout {
        x: 12
        width: card.width - 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            id: labelText
            objectName: "label"
            Layout.fillWidth: true
            text: card.label_text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Medium
            color: card.accent_color
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "value"
            Layout.fillWidth: true
            text: card.value_text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: card.accent_color
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
