import QtQuick
import Tellura

// An arrow of a period header: 44 × 44, a pale square that fades to the accent tint while the pointer is over
// it, its glyph turning accent at once. It reacts to hover and click only: no pressed look, no focus.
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
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        text: root.glyph
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.fontArrow
        font.weight: Font.Bold
        color: root.hovered ? Theme.accent : Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
