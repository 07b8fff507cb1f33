import QtQuick
import QtQuick.Shapes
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

    // The gradient line of CSS: through the centre along the angle, just long enough that the corners the
    // line points away from and towards get the first and the last stop.
    readonly property real _dx: Math.sin(angle * Math.PI / 180)
    readonly property real _dy: -Math.cos(angle * Math.PI / 180)
    readonly property real _halfLength: (Math.abs(width * _dx) + Math.abs(height * _dy)) / 2
    readonly property real _r: Math.max(0, Math.min(radius, width / 2, height / 2))

    function _roundedPath(inset: real, r: real): string {
        const x0 = inset
        const y0 = inset
        const x1 = width - inset
        const y1 = height - inset
        if (x1 <= x0 || y1 <= y0)
            return ""
        const k = Math.max(0, Math.min(r, (x1 - x0) / 2, (y1 - y0) / 2))
        if (k <= 0)
            return "M " + x0 + " " + y0 + " H " + x1 + " V " + y1 + " H " + x0 + " Z"
        return "M " + (x0 + k) + " " + y0
                + " L " + (x1 - k) + " " + y0
                + " A " + k + " " + k + " 0 0 1 " + x1 + " " + (y0 + k)
                + " L " + x1 + " " + (y1 - k)
                + " A " + k + " " + k + " 0 0 1 " + (x1 - k) + " " + y1
                + " L " + (x0 + k) + " " + y1
                + " A " + k + " " + k + " 0 0 1 " + x0 + " " + (y1 - k)
                + " L " + x0 + " " + (y0 + k)
                + " A " + k + " " + k + " 0 0 1 " + (x0 + k) + " " + y0
                + " Z"
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        // The hardware path renderer draws hard edges without multisampling; the software renderer
        // anti-aliases by itself and would only pay for the extra layer.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4
        layer.smooth: true

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: root.width / 2 - root._dx * root._halfLength
                y1: root.height / 2 - root._dy * root._halfLength
                x2: root.width / 2 + root._dx * root._halfLength
                y2: root.height / 2 + root._dy * root._halfLength
                GradientStop { position: 0; color: root.startColor }
                // Without a middle stop this one repeats the first, which changes nothing.
                GradientStop {
                    position: root.middlePosition < 0 ? 0 : Math.min(root.middlePosition, 1)
                    color: root.middlePosition < 0 ? root.startColor : root.middleColor
                }
                GradientStop { position: 1; color: root.endColor }
            }
            PathSvg { path: root._roundedPath(0, root._r) }
        }

        ShapePath {
            // Centred on a path inset by half its width, the stroke lies inside the outline like a border.
            strokeWidth: root.borderWidth > 0 ? root.borderWidth : -1
            strokeColor: root.borderColor
            fillColor: "transparent"
            PathSvg {
                path: root.borderWidth > 0
                      ? root._roundedPath(root.borderWidth / 2, root._r - root.borderWidth / 2) : ""
            }
        }
    }
}
