pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The analysis of one calendar year: a header card with the year and its arrows, then the year's sections
// in a fixed order, 16 apart. Best/worst month, categories and insights exist only while they have data; an
// absent section leaves no gap. The page keeps nothing: the core writes the year at once when an arrow is
// clicked and the sections follow whatever the last successful load wrote.
Item {
    id: root

    required property InsightsState insights

    readonly property bool best_worst_shown: insights.insights_has_months
    readonly property bool categories_shown: insights.category_breakdown.count > 0
    readonly property bool smart_insights_shown: insights.smart_insights.count > 0

    // The widest minimum among the header and the sections present; the shell widens its viewport for it.
    readonly property real minimum_width: {
        let widest = Math.max(header.minimum_width, totals.minimum_width, monthly.minimum_width,
                              health.minimum_width)
        for (const repeater of [bestWorstRepeater, categoriesRepeater, smartInsightsRepeater]) {
            const section = repeater.count > 0 ? repeater.itemAt(0) : null
            if (section)
                widest = Math.max(widest, section.minimum_width)
        }
        return widest
    }

    implicitWidth: {
        let widest = Math.max(totals.implicitWidth, monthly.implicitWidth, health.implicitWidth)
        for (const repeater of [bestWorstRepeater, categoriesRepeater, smartInsightsRepeater]) {
            const section = repeater.count > 0 ? repeater.itemAt(0) : null
            if (section)
                widest = Math.max(widest, section.implicitWidth)
        }
        return widest
    }
    implicitHeight: column.implicitHeight
    Layout.minimumWidth: minimum_width

    component ArrowButton: Rectangle {
        id: button

        property string glyph: ""
        signal clicked()

        readonly property bool hovered: area.containsMouse

        width: 44
        height: 44
        radius: 12
        color: hovered ? Theme.withAlpha(Theme.accent, 0.1) : Theme.lightFill

        Behavior on color {
            ColorAnimation { duration: Theme.hoverFadeDuration; easing.type: Easing.Linear }
        }

        Text {
            objectName: "glyph"
            x: (button.width - implicitWidth) / 2
            y: (button.height - implicitHeight) / 2
            text: button.glyph
            font.pixelSize: 22
            font.weight: Font.Bold
            color: button.hovered ? Theme.accent : Theme.textSecondary
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    Column {
        id: column
        width: root.width
        spacing: 16

        Item {
            id: header
            objectName: "insightsHeader"
            width: column.width
            height: 64
            readonly property real minimum_width: 3 + 10 + 44 + 8 + 8 + 44 + 10

            ShadowRect {
                anchors.fill: headerCard
                radius: Theme.cardRadius
                offsetY: 1
                blur: 3
                color: Theme.cardShadow
            }

            Rectangle {
                id: headerCard
                anchors.fill: parent
                radius: Theme.cardRadius
                color: Theme.white
                border.width: 1
                border.color: Theme.cardBorder

                CardAccentEdge {
                    objectName: "accentStrip"
                    width: 3
                    height: parent.height
                    color: Theme.accent
                }

                ArrowButton {
                    objectName: "previousYearButton"
                    x: 3 + 10
                    y: 10
                    glyph: "‹"
                    onClicked: root.insights.show_previous_year()
                }

                Item {
                    objectName: "yearCell"
                    x: 3 + 10 + 44 + 8
                    y: 10
                    width: Math.max(0, headerCard.width - x - 8 - 44 - 10)
                    height: 44

                    Text {
                        objectName: "yearText"
                        width: parent.width
                        y: (parent.height - implicitHeight) / 2
                        text: root.insights.insights_year_text
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        color: Theme.textPrimary
                    }
                }

                ArrowButton {
                    objectName: "nextYearButton"
                    x: headerCard.width - 10 - 44
                    y: 10
                    glyph: "›"
                    onClicked: root.insights.show_next_year()
                }
            }
        }

        InsightsTotalsSection {
            id: totals
            objectName: "InsightsTotalsSection"
            insights: root.insights
            width: column.width
        }

        // A conditional section is a Repeater of zero or one: made anew when its condition turns true,
        // destroyed when it turns false, and while absent it takes neither room nor spacing.
        Repeater {
            id: bestWorstRepeater
            model: root.best_worst_shown ? 1 : 0
            delegate: BestWorstMonthSection {
                objectName: "BestWorstMonthSection"
                insights: root.insights
                width: column.width
            }
        }

        MonthlyOverviewSection {
            id: monthly
            objectName: "MonthlyOverviewSection"
            insights: root.insights
            width: column.width
        }

        FinancialHealthSection {
            id: health
            objectName: "FinancialHealthSection"
            insights: root.insights
            width: column.width
        }

        Repeater {
            id: categoriesRepeater
            model: root.categories_shown ? 1 : 0
            delegate: CategoryBreakdownSection {
                objectName: "CategoryBreakdownSection"
                insights: root.insights
                width: column.width
            }
        }

        Repeater {
            id: smartInsightsRepeater
            model: root.smart_insights_shown ? 1 : 0
            delegate: SmartInsightsSection {
                objectName: "SmartInsightsSection"
                insights: root.insights
                width: column.width
            }
        }
    }
}
