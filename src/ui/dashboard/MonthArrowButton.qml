import QtQuick
import Tellura

// One of the month header's arrow buttons: 44 × 44, a pale square that turns accent-tinted while the pointer
// is over it. It reacts to hover only and takes no keyboard focus.
Rectangle {
    id: root

    property string glyph: ""
    readonly property bool hovered: area.containsMouse

    signal clicked()

    implicitWidth: 44
    implicitHeight: 44
    radius: 12
    color: hovered ? Theme.withAlpha(Theme.accent, 0.1) : Theme.lightFill

    Behavior on color {
        ColorAnimation { duration: Theme.hoverFadeDuration; easing.type: Easing.Linear }
    }

    MouseArea {
        id: area
        objectName: "pointerArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    Text {
        objectName: "glyph"
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        text: root.glyph
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontArrow
        font.weight: Font.Bold
        color: root.hovered ? Theme.accent : Theme.textSecondary
    }
}
