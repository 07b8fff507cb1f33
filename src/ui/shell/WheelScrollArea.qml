import QtQuick

// Turns the wheel over an area into scroll offsets: 0 at the start, negative when scrolled, never beyond
// `maximum_x` / `maximum_y`. A mouse wheel notch counts 120 px; touchpads report pixels. A wheel that would
// move nothing is left to whatever lies behind.
MouseArea {
    id: area

    property real offset_x: 0
    property real offset_y: 0
    property real maximum_x: 0
    property real maximum_y: 0

    signal scroll_requested(real x, real y)

    function clamped(offset: real, maximum: real): real {
        return Math.max(-Math.max(0, maximum), Math.min(0, offset))
    }

    acceptedButtons: Qt.NoButton
    onWheel: wheel => {
        const dx = wheel.pixelDelta.x !== 0 ? wheel.pixelDelta.x : wheel.angleDelta.x
        const dy = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y
        const x = clamped(offset_x + dx, maximum_x)
        const y = clamped(offset_y + dy, maximum_y)
        if (x === offset_x && y === offset_y) {
            wheel.accepted = false
            return
        }
        scroll_requested(x, y)
    }
}
