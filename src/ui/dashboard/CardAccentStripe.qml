import QtQuick

// The 3 px accent stripe at the left edge of a dashboard card, cut to the card's rounded outline inside its
// 1 px border. Drawn as a rounded rectangle of the inner outline that reaches past the stripe, inside a
// rectangular clip the stripe's width: a rectangular clip and an anti-aliased rounded Rectangle are cheap
// in every renderer, where a clip to a curved outline would need a shader effect (which the software
// renderer does not draw) or a multisampled layer (which costs a CPU rasteriser tens of milliseconds). Give
// it the card's full size.
Item {
    id: root

    property color color: "transparent"
    property real radius: 16
    property real stripeWidth: 3
    property real borderWidth: 1

    Item {
        x: root.borderWidth
        y: root.borderWidth
        width: Math.max(0, Math.min(root.stripeWidth, root.width - root.borderWidth) - root.borderWidth)
        height: Math.max(0, root.height - 2 * root.borderWidth)
        clip: true

        Rectangle {
            width: Math.max(0, root.width - 2 * root.borderWidth)
            height: parent.height
            radius: Math.max(0, Math.min(root.radius - root.borderWidth, width / 2, height / 2))
            color: root.color
        }
    }
}
