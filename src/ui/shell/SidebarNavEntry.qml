import QtQuick
import Tellura

// One navigation entry of the sidebar: a coloured bar, icon and label in a 208 × 44 box. The entry keeps no
// state: `current` comes from the shell and a click only reports itself.
Item {
    id: entry

    property string caption: ""
    property url glyph
    property color tint: Theme.accent
    property bool current: false

    signal clicked()

    readonly property bool hovered: touchArea.containsMouse

    implicitWidth: 208
    implicitHeight: 44

    Rectangle {
        objectName: "entryBox"
        anchors.fill: parent
        radius: 12
        // The idle fill is the hover fill made fully transparent, so fading between them passes through no
        // grey.
        color: entry.current ? Theme.withAlpha(entry.tint, 0.08)
                             : entry.hovered ? Theme.lightFill : Theme.withAlpha(Theme.lightFill, 0)
        Behavior on color {
            ColorAnimation { duration: 120; easing.type: Easing.Linear }
        }
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: entry.clicked()
    }

    Rectangle {
        objectName: "currentBar"
        x: 9
        width: 3
        height: 44
        radius: 2
        color: entry.current ? entry.tint : "transparent"
    }

    TintedIcon {
        objectName: "icon"
        x: 23
        y: 13
        width: 18
        height: 18
        source: entry.glyph
        color: entry.tint
        Accessible.role: Accessible.Graphic
        Accessible.name: ""
    }

    Text {
        objectName: "label"
        x: 52
        width: 144
        height: 44
        text: entry.caption
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        font.pixelSize: 14
        font.weight: Font.Medium
        color: entry.current ? entry.tint : Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
