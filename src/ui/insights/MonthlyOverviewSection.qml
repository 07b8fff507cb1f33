import QtQuick
import Tellura
import Tellura.App

// The year month by month: a title with the legend of the two series, the bar chart and the year's savings
// rate underneath.
Item {
    id: root

    required property InsightsState insights

    readonly property real _inner_width: Math.max(0, width - 32)
    readonly property real _header_height: Math.max(title.implicitHeight, incomeLabel.implicitHeight,
                                                    expensesLabel.implicitHeight)

    // Header row: the title stretches by 1 and the legend by 2 (one per entry), so the row's spare width
    // goes one third to the title and two thirds to the legend, which shares its part equally between its
    // entries.
    readonly property real _income_natural: 10 + 5 + incomeLabel.implicitWidth
    readonly property real _expenses_natural: 10 + 5 + expensesLabel.implicitWidth
    readonly property real _legend_natural: _income_natural + 14 + _expenses_natural
    readonly property real _header_spare: Math.max(0, _inner_width - title.implicitWidth - _legend_natural)
    readonly property real _title_width: title.implicitWidth + _header_spare / 3
    readonly property real _entry_spare: _header_spare * 2 / 3 / 2

    implicitWidth: 32 + Math.max(title.implicitWidth + _legend_natural, chart.implicitWidth, rate.implicitWidth)
    implicitHeight: 16 + _header_height + 12 + 200 + 12 + rate.implicitHeight + 16
    property real minimum_width: implicitWidth

    ShadowRect {
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 2
        color: Theme.cardShadowStrong
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        Item {
            objectName: "headerRow"
            x: 16
            y: 16
            width: root._inner_width
            height: root._header_height

            Text {
                id: title
                objectName: "title"
                width: root._title_width
                height: parent.height
                text: qsTr("Per maand")
                font.pixelSize: 15
                font.weight: Font.Bold
                color: Theme.textPrimary
            }

            Item {
                objectName: "incomeEntry"
                x: root._title_width
                width: root._income_natural + root._entry_spare
                height: parent.height

                Rectangle {
                    objectName: "incomeDot"
                    y: 4
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.income
                }
                Text {
                    id: incomeLabel
                    objectName: "incomeLabel"
                    x: 15
                    width: parent.width - 15
                    height: parent.height
                    text: qsTr("Inkomsten")
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
            }

            Item {
                objectName: "expensesEntry"
                x: root._title_width + root._income_natural + root._entry_spare + 14
                width: root._expenses_natural + root._entry_spare
                height: parent.height

                Rectangle {
                    objectName: "expensesDot"
                    y: 4
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.expense
                }
                Text {
                    id: expensesLabel
                    objectName: "expensesLabel"
                    x: 15
                    width: parent.width - 15
                    height: parent.height
                    text: qsTr("Kosten")
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
            }
        }

        MonthlyBarChart {
            id: chart
            objectName: "chart"
            x: 16
            y: 16 + root._header_height + 12
            width: root._inner_width
            height: 200
            bars: root.insights.monthly_bars
        }

        Text {
            id: rate
            objectName: "savingsRate"
            x: 16
            y: chart.y + 200 + 12
            width: root._inner_width
            height: Math.max(implicitHeight, root.height - y - 16)
            text: Placeholders.fill(qsTr("Spaarquote: {}%"), [String(root.insights.insights_savings_rate)])
            font.pixelSize: 12
            color: Theme.textSecondary
        }
    }
}
