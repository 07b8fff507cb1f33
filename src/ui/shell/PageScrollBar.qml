import QtQuick

// A thin overlay scroll bar of the page host. It owns no offset: it shows `offset` (0 at the start,
// -maximum at the end) and asks for a new one through `scroll_requested`. Hidden while there is nothing to
// scroll. Hovering widens the thumb from 2 to 6 and shows the track and the arrow buttons.
Item {
    id: bar

    property bool vertical: true
    // How far the content can scroll, and the current offset in [-maximum, 0].
    property real maximum: 0
    property real offset: 0
    // Length of the track and the visible length of the content area along the bar.
    property real length: 0
    property real visible_size: 0
    property bool dark: false

    signal scroll_requested(real offset)

    readonly property bool hovered: trackArea.containsMouse || backButton.hovered || forwardButton.hovered
    property real thickness: hovered ? 6 : 2
    readonly property real target_thumb_length: maximum <= 0 ? 0
        : Math.max(Math.min(16, length), (length - 32) * visible_size / (maximum + visible_size))
    property real thumb_length: target_thumb_length
    readonly property real thumb_position: 16 + (maximum > 0 ? -offset / maximum : 0) * (length - 32 - thumb_length)

    readonly property color thumb_color: dark ? "#14ffffff" : "#73000000"

    visible: maximum > 0
    width: vertical ? 14 : length
    height: vertical ? length : 14

    Behavior on thickness {
        NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
    }
    Behavior on thumb_length {
        NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
    }

    function clamped(value: real): real {
        return Math.max(-maximum, Math.min(0, value))
    }

    Rectangle {
        objectName: "track"
        anchors.fill: parent
        radius: 7
        color: bar.hovered ? (bar.dark ? "#2c2c2c" : "#f0f0f0") : "transparent"
    }

    // Pressing anywhere on the track starts a drag that moves the thumb with the pointer from where it went
    // down; there is no jump to the pressed place.
    MouseArea {
        id: trackArea

        property real drag_maximum: 0
        property real drag_distance: 0
        property real drag_start: 0

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton

        function record(pointer: real) {
            drag_maximum = bar.maximum
            drag_distance = -bar.offset
            drag_start = pointer
        }

        onPressed: mouse => record(bar.vertical ? mouse.y : mouse.x)
        onPositionChanged: mouse => {
            if (!pressed)
                return
            const pointer = bar.vertical ? mouse.y : mouse.x
            if (drag_maximum !== bar.maximum)
                record(pointer)
            const travel = bar.length - 32 - bar.thumb_length
            if (travel <= 0)
                return
            const distance = drag_distance + (pointer - drag_start) * bar.maximum / travel
            bar.scroll_requested(-Math.max(0, Math.min(bar.maximum, distance)))
        }
        onWheel: wheel => {
            const delta = bar.vertical ? (wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y)
                                       : (wheel.pixelDelta.x !== 0 ? wheel.pixelDelta.x : wheel.angleDelta.x)
            if (delta === 0) {
                wheel.accepted = false
                return
            }
            bar.scroll_requested(bar.clamped(bar.offset + delta))
        }
    }

    Rectangle {
        objectName: "thumb"
        x: bar.vertical ? 10 - bar.thickness : bar.thumb_position
        y: bar.vertical ? bar.thumb_position : 10 - bar.thickness
        width: bar.vertical ? bar.thickness : bar.thumb_length
        height: bar.vertical ? bar.thumb_length : bar.thickness
        radius: bar.thickness / 2
        color: bar.thumb_color
    }

    ScrollArrowButton {
        id: backButton
        objectName: "backButton"
        x: bar.vertical ? 3 : 4
        y: bar.vertical ? 4 : 3
        width: bar.vertical ? 8 : 6
        height: bar.vertical ? 6 : 8
        rotation_angle: bar.vertical ? 0 : -90
        dark: bar.dark
        opacity: bar.hovered ? 1 : 0
        onClicked: bar.scroll_requested(Math.min(0, bar.offset + 10))
    }

    ScrollArrowButton {
        id: forwardButton
        objectName: "forwardButton"
        x: bar.vertical ? 3 : bar.length - 10
        y: bar.vertical ? bar.length - 10 : 3
        width: bar.vertical ? 8 : 6
        height: bar.vertical ? 6 : 8
        rotation_angle: bar.vertical ? 180 : 90
        dark: bar.dark
        opacity: bar.hovered ? 1 : 0
        onClicked: bar.scroll_requested(Math.max(-bar.maximum, bar.offset - 10))
    }
}
