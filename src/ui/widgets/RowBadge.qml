pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// The pill label that list rows carry next to their description: an optional 10 × 10 icon and a one-line
// text, 7 px padding on both sides and 3 px between icon and text, always 18 high. Given more width than
// its natural width, icon and text stay together in the middle of the pill.
Item {
    id: root

    property string text: ""
    property color text_color: "transparent"
    property color background: "transparent"
    property url icon
    property bool show_icon: false

    // Laid out by hand rather than with a Row: a positioner drops a zero-width child and its spacing,
    // and an empty label must still leave the badge 14 (27 with the icon) wide.
    readonly property real _iconRoom: show_icon ? 10 + 3 : 0
    readonly property real _contentWidth: _iconRoom + label.implicitWidth

    implicitWidth: 7 + _contentWidth + 7
    implicitHeight: 18
    Layout.minimumWidth: implicitWidth
    Layout.minimumHeight: 18
    Layout.maximumHeight: 18

    Rectangle {
        objectName: "pill"
        anchors.fill: parent
        radius: 9
        color: root.background
    }

    Item {
        id: content
        x: Math.max(7, (root.width - width) / 2)
        width: root._contentWidth
        height: 18

        Repeater {
            // Zero or one icon: created while show_icon is true, destroyed when it turns false.
            model: root.show_icon ? 1 : 0
            delegate: TintedIcon {
                objectName: "RowBadgeIcon"
                x: 0
                y: 4
                width: 10
                height: 10
                source: root.icon
                color: root.text_color
                Accessible.role: Accessible.Graphic
                Accessible.name: ""
            }
        }

        Text {
            id: label
            objectName: "label"
            x: root._iconRoom
            width: implicitWidth
            height: 18
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.fontBadge
            font.weight: Font.Medium
            color: root.text_color
        }
    }
}
