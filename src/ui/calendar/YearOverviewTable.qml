pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The year table: column headings, a line, one row per month of the calendar state's year_rows, a line and the
// year's totals, all on one column grid. It shows the core's finished texts; only the month names are its own.
Item {
    id: root

    required property CalendarState calendar

    readonly property int month_count: root.calendar.year_rows.count
    readonly property real header_height: header.text_line_height + 6
    readonly property real month_height: totals.text_line_height + 14
    readonly property real totals_height: totals.text_line_height + 8
    readonly property real preferred_height: 16 + header_height + 12 + 1 + 12
                                             + (month_count > 0 ? month_count * month_height + (month_count - 1) * 12 + 12 : 0)
                                             + 1 + 12 + totals_height + 16
    // Height beyond the preferred one goes in equal parts to the header, every month and the totals.
    readonly property real extra_per_row: Math.max(0, height - preferred_height) / (month_count + 2)

    property int row_generation: 0
    readonly property real minimum_width: {
        void row_generation
        let widest = Math.max(header.first_text_width, totals.first_text_width)
        for (let i = 0; i < months.count; ++i) {
            const row = months.itemAt(i) as YearOverviewRow
            if (row)
                widest = Math.max(widest, row.minimum_width - 448)
        }
        return 32 + 448 + widest
    }

    implicitHeight: preferred_height
    Layout.minimumHeight: preferred_height
    Layout.minimumWidth: minimum_width

    ShadowRect {
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 2
        color: Theme.cardShadowStrong
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        Column {
            x: 16
            y: 16
            width: Math.max(0, card.width - 32)
            spacing: 12

            YearTableCells {
                id: header
                objectName: "headerRow"
                width: parent.width
                height: root.header_height + root.extra_per_row
                text_height: height - 6
                pixel_size: 12
                texts: [qsTr("Maand"), qsTr("Inkomsten"), qsTr("Uitgaven"), qsTr("Gespaard"), qsTr("Netto")]
                colors: [Theme.textSecondary, Theme.textSecondary, Theme.textSecondary, Theme.textSecondary,
                    Theme.textSecondary]
                weights: [Font.Bold, Font.Bold, Font.Bold, Font.Bold, Font.Bold]
            }

            Rectangle {
                objectName: "upperLine"
                width: parent.width
                height: 1
                color: Theme.separator
            }

            Repeater {
                id: months
                model: root.calendar.year_rows
                onItemAdded: root.row_generation++
                onItemRemoved: root.row_generation++

                delegate: YearOverviewRow {
                    objectName: "month" + index
                    width: card.width - 32
                    height: root.month_height + root.extra_per_row
                }
            }

            Rectangle {
                objectName: "lowerLine"
                width: parent.width
                height: 1
                color: Theme.separator
            }

            YearTableCells {
                id: totals
                objectName: "totalsRow"
                width: parent.width
                height: root.totals_height + root.extra_per_row
                text_y: 8
                text_height: height - 8
                pixel_size: 13
                texts: [qsTr("Totaal"), root.calendar.year_income_total_text,
                    root.calendar.year_expenses_total_text, root.calendar.year_saved_total_text,
                    root.calendar.year_net_total_text]
                colors: [Theme.textPrimary, Theme.income, Theme.expense, Theme.accent, Theme.textPrimary]
                weights: [Font.ExtraBold, Font.ExtraBold, Font.ExtraBold, Font.ExtraBold, Font.ExtraBold]
            }
        }
    }
}
