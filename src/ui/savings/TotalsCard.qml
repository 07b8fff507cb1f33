pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// A summary card of a totals row: accent strip, icon on a tinted tile, upper-cased caption, large value and
// an optional grey detail line. It lifts its shadow while the pointer is over it and does nothing else; the
// user supplies every text and colour. The row gives it its width and a height of 124.
Item {
    id: root

    property string caption: ""
    property string value: ""
    // Empty: the card has no detail line.
    property string detail: ""
    property color accent: Theme.accent
    property url icon
    property color icon_color: Theme.accent

    readonly property bool hovered: hover.hovered

    // Content width needed by the widest line, plus the strip and the content's side padding.
    implicitWidth: 3 + 16 + Math.max(36 + 10 + caption.implicitWidth, value.implicitWidth,
                                     detailRepeater.count > 0 ? detailRepeater.itemAt(0).implicitWidth : 0) + 16
    implicitHeight: 124

    HoverHandler {
        id: hover
    }

    ShadowRect {
        objectName: "shadow"
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: root.hovered ? 4 : 1
        blur: root.hovered ? 12 : 3
        color: Theme.withAlphaByte(Theme.black, root.hovered ? 15 : 10)

        Behavior on offsetY {
            NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: Theme.easeOutCurve }
        }
        Behavior on blur {
            NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: Theme.easeOutCurve }
        }
        Behavior on color {
            ColorAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: Theme.easeOutCurve }
        }
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        CardAccentEdge {
            objectName: "accentBar"
            width: 3
            height: parent.height
            color: root.accent
        }

        Column {
            objectName: "content"
            x: 3 + 16
            y: 16
            width: Math.max(0, root.width - 3 - 32)
            spacing: 7

            Item {
                width: parent.width
                height: Math.max(36, caption.implicitHeight)

                Rectangle {
                    objectName: "iconTile"
                    width: 36
                    height: 36
                    radius: 11
                    color: Theme.withAlpha(root.icon_color, 0.1)

                    TintedIcon {
                        objectName: "icon"
                        x: 8.5
                        y: 8.5
                        width: 19
                        height: 19
                        source: root.icon
                        color: root.icon_color
                        Accessible.role: Accessible.Graphic
                        Accessible.name: ""
                    }
                }

                Text {
                    id: caption
                    objectName: "caption"
                    x: 36 + 10
                    width: Math.max(0, parent.width - x)
                    height: parent.height
                    // Full Unicode upper-casing: the German sharp s becomes SS, Chinese stays as it is.
                    text: root.caption.toUpperCase()
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.6
                    color: Theme.textSecondary
                }
            }

            Text {
                id: value
                objectName: "value"
                width: parent.width
                text: root.value
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 20
                font.weight: Font.ExtraBold
                color: Theme.textPrimary
            }

            Repeater {
                id: detailRepeater
                model: root.detail !== "" ? 1 : 0
                delegate: Text {
                    objectName: "detail"
                    width: parent ? parent.width : 0
                    text: root.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 11
                    color: Theme.textSecondary
                }
            }
        }
    }
}
