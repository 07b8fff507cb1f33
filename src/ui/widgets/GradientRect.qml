import QtQuick
import Tellura

// A rounded rectangle filled with a linear gradient at a CSS angle (0 points up, angles grow clockwise,
// 135 runs from the top-left corner towards the bottom-right one), with an optional inner border like
// Rectangle's. The gradient has a first and a last stop and, when `middlePosition` is set (0..1), a middle
// stop; by default it is the primary-button gradient. Colours can be animated like any colour property.
// Children are drawn above the fill.
Item {
    id: root

    property real radius: 0
    property real angle: 135
    property real borderWidth: 0
    property color borderColor: "transparent"
    property color startColor: Theme.accent
    property color endColor: Theme.accentEnd
    property color middleColor: "transparent"
    // Below 0: no middle stop.
    property real middlePosition: -1

    GradientFill {
        anchors.fill: parent
        radius: root.radius
        angle: root.angle
        borderWidth: root.borderWidth
        borderColor: root.borderColor
        startColor: root.startColor
        middleColor: root.middleColor
        middlePosition: root.middlePosition
        endColor: root.endColor
    }
}
