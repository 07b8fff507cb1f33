import QtQuick
import QtQuick.Shapes

// The 3 px accent stripe at the left edge of a dashboard card, cut to the card's rounded outline inside its
// 1 px border. Drawn as the cut shape itself: clipping a child to a rounded outline would need a shader
// effect, which the software renderer does not draw. Give it the card's full size.
Item {
    id: root

    property color color: "transparent"
    property real radius: 16
    property real stripeWidth: 3
    property real borderWidth: 1

    // The inner outline: the card's rounded rectangle inset by the border.
    readonly property real _left: borderWidth
    readonly property real _top: borderWidth
    readonly property real _bottom: height - borderWidth
    readonly property real _right: Math.min(stripeWidth, width - borderWidth)
    readonly property real _k: Math.max(0, Math.min(radius - borderWidth, (width - 2 * borderWidth) / 2,
                                                    (height - 2 * borderWidth) / 2))
    // Where the stripe's right edge meets the corner arcs, measured from the arcs' centre line.
    readonly property real _dx: _left + _k - _right
    readonly property real _rise: _dx > 0 ? Math.sqrt(Math.max(0, _k * _k - _dx * _dx)) : _k

    function _path(): string {
        if (_right <= _left || _bottom <= _top)
            return ""
        const k = _k
        if (k <= 0)
            return "M " + _left + " " + _top + " H " + _right + " V " + _bottom + " H " + _left + " Z"
        const topY = _top + k - _rise
        const bottomY = _bottom - k + _rise
        return "M " + _right + " " + topY
                + " A " + k + " " + k + " 0 0 0 " + _left + " " + (_top + k)
                + " L " + _left + " " + (_bottom - k)
                + " A " + k + " " + k + " 0 0 0 " + _right + " " + bottomY
                + " Z"
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4
        layer.smooth: true

        ShapePath {
            strokeWidth: -1
            fillColor: root.color
            PathSvg { path: root._path() }
        }
    }
}
