import QtQuick

// The coloured strip along a card's left edge. The card clips its content to its rounded inner edge, so
// the strip is drawn inside the card's border and takes the card's inner corner radius at its two left
// corners; its right edge stays square. Give it the strip's width and the card's full height, at x 0.
Item {
    id: root

    property color color: "transparent"
    // The card's own corner radius and border width.
    property real card_radius: 16
    property real card_border: 1

    Item {
        x: root.card_border
        y: root.card_border
        width: Math.max(0, root.width - root.card_border)
        height: Math.max(0, root.height - 2 * root.card_border)
        clip: true

        Rectangle {
            width: parent.width + 2 * root.card_radius
            height: parent.height
            radius: Math.max(0, root.card_radius - root.card_border)
            color: root.color
        }
    }
}
