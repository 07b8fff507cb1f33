import QtQuick
import Tellura

// The gradient action button of the window: a 135° gradient from the accent to its lighter end, radius 12,
// over an accent glow that widens while hovered (blur 12 → 22) and sinks while pressed (offset 4 → 1), both
// eased over 140 ms. A disabled button takes no input, shows the default cursor and keeps the resting glow.
// Only the label is exposed to accessibility.
Item {
    id: root

    property string text: ""
    readonly property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed

    signal clicked()

    implicitWidth: label.implicitWidth + 28
    implicitHeight: 46

    // The width of a button that the design makes `design_width` wide: that width while the label, centred at
    // its natural size with no padding of its own, fits inside; a longer label gets its own width with the
    // button's padding.
    function fitted_width(design_width: real): real {
        return label.implicitWidth <= design_width ? design_width : implicitWidth
    }

    ShadowRect {
        objectName: "glow"
        anchors.fill: body
        color: Theme.primaryGlow
        radius: 12
        offsetY: area.pressed ? 1 : 4
        blur: area.containsMouse ? 22 : 12

        Behavior on offsetY {
            NumberAnimation {
                duration: Theme.glowDuration
                easing.type: Easing.Bezier
                easing.bezierCurve: Theme.easeOutCurve
            }
        }
        Behavior on blur {
            NumberAnimation {
                duration: Theme.glowDuration
                easing.type: Easing.Bezier
                easing.bezierCurve: Theme.easeOutCurve
            }
        }
    }

    GradientRect {
        id: body
        anchors.fill: parent
        radius: 12

        MouseArea {
            id: area
            objectName: "pointerArea"
            anchors.fill: parent
            enabled: root.enabled
            hoverEnabled: true
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.clicked()
        }

        Text {
            id: label
            objectName: "label"
            anchors.centerIn: parent
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.fontButton
            font.weight: Font.Bold
            color: Theme.white
        }
    }
}
