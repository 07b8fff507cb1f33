pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// One line of the year table's column grid: the first column takes what the four 112 px amount columns leave;
// the first text starts at the left, the others end at the right of their column. `text_y` and
// `text_height` give the box the texts stand in (the header and totals lines leave padding below or above).
Item {
    id: root

    property var texts: ["", "", "", "", ""]
    property var colors: [Theme.textPrimary, Theme.textPrimary, Theme.textPrimary, Theme.textPrimary, Theme.textPrimary]
    property var weights: [Font.Normal, Font.Normal, Font.Normal, Font.Normal, Font.Normal]
    property int pixel_size: 13
    property int vertical_alignment: Text.AlignTop
    property real text_y: 0
    property real text_height: height
    readonly property real first_text_width: first_cell.implicitWidth
    readonly property real text_line_height: first_cell.implicitHeight

    Repeater {
        model: 5

        delegate: Text {
            required property int index
            objectName: "cell" + index
            x: index === 0 ? 0 : root.width - (5 - index) * 112
            y: root.text_y
            width: index === 0 ? Math.max(0, root.width - 448) : 112
            height: Math.max(0, root.text_height)
            text: root.texts[index] ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
            verticalAlignment: root.vertical_alignment
            font.pixelSize: root.pixel_size
            font.weight: root.weights[index] ?? Font.Normal
            color: root.colors[index] ?? Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // Measures the first column's text, which the table's minimum width depends on.
    Text {
        id: first_cell
        visible: false
        text: root.texts[0] ?? ""
        textFormat: Text.PlainText
        font.pixelSize: root.pixel_size
        font.weight: root.weights[0] ?? Font.Normal
    }
}
