pragma ComponentBehavior: Bound

import QtQuick
import Tellura
import Tellura.App

// The months of the shown year with the highest and the lowest net, as two tiles side by side. The amounts
// come without a sign; only the worst month's line tells a loss, by its red colour.
Item {
    id: root

    required property InsightsState insights
    readonly property real spacing: 16

    function net_line(net_text: string): string {
        return Placeholders.fill(qsTr("{} netto"), [net_text])
    }

    readonly property list<real> _widths: RowShare.share([best.preferred_width, worst.preferred_width],
                                                         [best.minimum_width, worst.minimum_width],
                                                         width - spacing)

    implicitWidth: best.preferred_width + spacing + worst.preferred_width
    implicitHeight: Math.max(best.needed_height, worst.needed_height)
    property real minimum_width: best.minimum_width + spacing + worst.minimum_width

    // One tile: accent strip, icon box and three lines (caption, month, net).
    component MonthTile: Item {
        id: tile

        property color accent: Theme.income
        property url icon
        property string caption: ""
        property string month: ""
        property string net: ""
        property color net_color: Theme.income

        // Each line may be cut down to an ellipsis, so its minimum is the smaller of its width and that.
        readonly property real minimum_width: 88 + Math.max(Math.min(captionText.implicitWidth, ellipsis.width),
                                                            Math.min(monthText.implicitWidth, ellipsis.width),
                                                            Math.min(netText.implicitWidth, ellipsis.width))
        readonly property real preferred_width: 88 + Math.max(captionText.implicitWidth, monthText.implicitWidth,
                                                              netText.implicitWidth)
        readonly property real needed_height: 32 + Math.max(40, lines.implicitHeight)

        TextMetrics {
            id: ellipsis
            text: "…"
            font: monthText.font
        }

        ShadowRect {
            anchors.fill: tileCard
            radius: Theme.cardRadius
            offsetY: 1
            blur: 3
            color: Theme.cardShadow
        }

        Rectangle {
            id: tileCard
            objectName: "tile"
            anchors.fill: parent
            radius: Theme.cardRadius
            color: Theme.white
            border.width: 1
            border.color: Theme.cardBorder

            CardAccentEdge {
                objectName: "accentBar"
                width: 4
                height: parent.height
                color: tile.accent
            }

            Rectangle {
                objectName: "iconBox"
                x: 20
                y: 16
                width: 40
                height: 40
                radius: 12
                color: Theme.withAlpha(tile.accent, 0.1)

                TintedIcon {
                    x: 10
                    y: 10
                    width: 20
                    height: 20
                    source: tile.icon
                    color: tile.accent
                    Accessible.role: Accessible.Graphic
                    Accessible.name: ""
                }
            }

            Column {
                id: lines
                x: 72
                width: Math.max(0, tile.width - 88)
                y: 16 + Math.max(0, (tile.height - 32 - implicitHeight) / 2)
                spacing: 2

                Text {
                    id: captionText
                    objectName: "caption"
                    width: parent.width
                    text: tile.caption
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
                Text {
                    id: monthText
                    objectName: "month"
                    width: parent.width
                    text: tile.month
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }
                Text {
                    id: netText
                    objectName: "net"
                    width: parent.width
                    text: tile.net
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: tile.net_color
                }
            }
        }
    }

    MonthTile {
        id: best
        objectName: "bestTile"
        width: root._widths[0]
        height: root.height
        accent: Theme.income
        icon: Theme.icon("trophy-fill")
        caption: qsTr("Beste maand")
        month: MonthNames.month_name(root.insights.best_month_index)
        net: root.net_line(root.insights.best_month_net_text)
        net_color: Theme.income
    }

    MonthTile {
        id: worst
        objectName: "worstTile"
        x: best.width + root.spacing
        width: root._widths[1]
        height: root.height
        accent: Theme.expense
        icon: Theme.icon("exclamation-triangle-fill")
        caption: qsTr("Slechtste maand")
        month: MonthNames.month_name(root.insights.worst_month_index)
        net: root.net_line(root.insights.worst_month_net_text)
        net_color: root.insights.worst_month_negative ? Theme.expense : Theme.income
    }
}
