import QtQuick
import QtQuick.Shapes

// One arrow button of a page scroll bar: a small rounded triangle that darkens under the pointer and
// shrinks while pressed. `rotation_angle` turns the upward triangle to face its direction.
Item {
    id: button

    property real rotation_angle: 0
    property bool dark: false

    signal clicked()

    readonly property bool hovered: touchArea.containsMouse
    readonly property bool pressed: touchArea.pressed
    // 0 normal, 1 pressed, 2 hovered; pressed wins over hovered.
    readonly property int state_code: pressed ? 1 : hovered ? 2 : 0

    readonly property color idle_color: dark ? "#14ffffff" : "#73000000"
    readonly property color hover_color: dark ? "#c9ffffff" : "#99000000"

    MouseArea {
        id: touchArea
        objectName: "pointerArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    // Drawn as an 8 × 6 triangle pointing up and scaled: 8 wide, 6 while pressed.
    Shape {
        objectName: "arrowIcon"
        width: 8
        height: 6
        anchors.centerIn: parent
        rotation: button.rotation_angle
        scale: (button.pressed ? 6 : 8) / 8
        opacity: 0.5442
        antialiasing: true
        Behavior on scale {
            NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
        }

        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillColor: button.state_code === 2 ? button.hover_color : button.idle_color
            Behavior on fillColor {
                ColorAnimation { duration: 150; easing.type: Easing.Linear }
            }
            PathSvg {
                path: "M 3.25 0.55 Q 4 -0.35 4.75 0.55 L 7.7 4.7 Q 8.35 6 7 6 L 1 6 Q -0.35 6 0.3 4.7 Z"
            }
        }
    }
}
