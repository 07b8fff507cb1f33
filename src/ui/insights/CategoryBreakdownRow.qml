import QtQuick
import Tellura

// One category: its name (cut with "…" when the amount needs the room), its year total and a bar whose fill
// compares it with the largest category. The fill keeps at least 4 so that a small category still shows.
Item {
    id: root

    required property int index
    required property string amount_text
    required property string name_text
    required property color bar_color
    required property real bar_fraction

    readonly property real _heading_height: Math.max(name.implicitHeight, amount.implicitHeight)

    implicitWidth: name.implicitWidth + amount.implicitWidth
    implicitHeight: _heading_height + 5 + 9
    readonly property real minimum_width: Math.min(name.implicitWidth, ellipsis.width) + amount.implicitWidth

    TextMetrics {
        id: ellipsis
        text: "…"
        font: name.font
    }

    Text {
        id: name
        objectName: "name"
        width: Math.max(0, root.width - amount.implicitWidth)
        height: root._heading_height
        text: root.name_text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        font.pixelSize: 13
        color: Theme.textPrimary
    }

    Text {
        id: amount
        objectName: "amount"
        x: root.width - implicitWidth
        height: root._heading_height
        text: root.amount_text
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.Bold
        color: Theme.textPrimary
    }

    Rectangle {
        id: track
        objectName: "track"
        y: root._heading_height + 5
        width: root.width
        height: 9
        radius: 5
        color: "#eef1f4"

        Rectangle {
            objectName: "fill"
            width: Math.max(Math.fround(root.bar_fraction * track.width), 4)
            height: 9
            radius: 5
            color: root.bar_color
        }
    }
}
