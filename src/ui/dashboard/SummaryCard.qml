pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// One of the dashboard's four summary cards: an accent stripe, an icon badge beside an upper-case caption,
// the amount in large type and an optional detail line. Hovering lifts its shadow; it has no click action.
Item {
    id: root

    property string caption_text: ""
    property string value_text: ""
    property string detail_text: ""
    property color stripe_color: "transparent"
    property color accent_color: "transparent"
    property url icon_image

    readonly property bool hovered: area.containsMouse

    // The width its content asks for: stripe, padding and the widest of the three rows.
    implicitWidth: 3 + 16 + Math.max(36 + 10 + caption.implicitWidth, value.implicitWidth,
                                     detailSlot.count > 0 ? detailSlot.itemAt(0).implicitWidth : 0) + 16
    implicitHeight: 124

    ShadowRect {
        objectName: "shadow"
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: root.hovered ? 4 : 1
        blur: root.hovered ? 12 : 3
        color: root.hovered ? Theme.withAlphaByte(Theme.black, 15) : Theme.cardShadow
        hollow: true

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
        width: root.width
        height: 124
        color: Theme.white
        radius: Theme.cardRadius
        border.width: 1
        border.color: Theme.cardBorder

        MouseArea {
            id: area
            objectName: "hoverArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        CardAccentStripe {
            objectName: "stripe"
            anchors.fill: parent
            color: root.stripe_color
        }

        Item {
            id: content
            x: 3
            width: card.width - 3
            height: 124

            Item {
                id: header
                x: 16
                y: 16
                width: content.width - 32
                height: 36

                Rectangle {
                    objectName: "iconBadge"
                    width: 36
                    height: 36
                    radius: 11
                    color: Theme.withAlpha(root.accent_color, 0.1)

                    TintedIcon {
                        objectName: "icon"
                        x: 8.5
                        y: 8.5
                        width: 19
                        height: 19
                        source: root.icon_image
                        color: root.accent_color
                        Accessible.role: Accessible.Graphic
                        Accessible.name: ""
                    }
                }

                Text {
                    id: caption
                    objectName: "caption"
                    x: 46
                    width: Math.max(0, header.width - 46)
                    height: 36
                    text: root.caption_text.toUpperCase()
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontBadge
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.6
                    color: Theme.textSecondary
                }
            }

            Text {
                id: value
                objectName: "value"
                x: 16
                y: header.y + header.height + 7
                width: Math.max(0, content.width - 32)
                text: root.value_text
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 20
                font.weight: Font.ExtraBold
                color: Theme.textPrimary
            }

            Repeater {
                id: detailSlot
                objectName: "detailSlot"
                model: root.detail_text !== "" ? 1 : 0
                delegate: SummaryCardDetail {
                    objectName: "SummaryCardDetail"
                    x: 16
                    y: value.y + value.implicitHeight + 7
                    width: Math.max(0, content.width - 32)
                    text: root.detail_text
                }
            }
        }
    }
}
