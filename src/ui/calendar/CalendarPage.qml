pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The calendar page: the month header with its arrows, the weekday abbreviations and one row per week of
// the month the core loaded. The page shows what the calendar state holds and asks the core for another
// month through the arrows; the weeks change when that month's data has arrived.
Item {
    id: page

    required property CalendarState calendar

    readonly property string caption_text: MonthNames.month_name(page.calendar.calendar_month_index)
                                           + " " + page.calendar.calendar_year_text
    // The same in every language.
    readonly property var weekdays: ["ma", "di", "wo", "do", "vr", "za", "zo"]

    // The weekday header row's height: its tallest label.
    readonly property real weekday_row_height: {
        void weekday_generation
        let tallest = 0
        for (let i = 0; i < weekday_labels.count; ++i) {
            const label = weekday_labels.itemAt(i)
            if (label)
                tallest = Math.max(tallest, label.implicitHeight)
        }
        return tallest
    }
    property int weekday_generation: 0
    property int week_generation: 0

    readonly property var weekday_preferred: {
        void weekday_generation
        const widths = []
        for (let i = 0; i < weekday_labels.count; ++i) {
            const label = weekday_labels.itemAt(i)
            widths.push(label ? label.implicitWidth : 0)
        }
        return widths
    }
    readonly property var weekday_widths: RowShare.share(weekday_preferred, weekday_preferred,
                                                              width - 6 * Math.max(0, weekday_labels.count - 1))
    readonly property var weekday_offsets: RowShare.offsets(weekday_widths, 6)

    readonly property real minimum_width: {
        void week_generation
        let widest = Math.max(header.minimum_width,
                              weekday_preferred.reduce((sum, w) => sum + w, 0) + 6 * Math.max(0, weekday_labels.count - 1))
        for (let i = 0; i < weeks.count; ++i) {
            const week = weeks.itemAt(i) as CalendarWeekRow
            if (week)
                widest = Math.max(widest, week.minimum_width)
        }
        return widest
    }

    objectName: "CalendarPage"
    implicitHeight: 64 + 12 + weekday_row_height + weeks.count * 88
    Layout.minimumHeight: implicitHeight
    Layout.minimumWidth: minimum_width

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        PeriodHeaderCard {
            id: header
            objectName: "header"
            Layout.fillWidth: true
            caption: page.caption_text
            caption_color: page.calendar.calendar_is_current_month ? Theme.accent : Theme.textPrimary
            onPrevious_requested: page.calendar.show_previous_calendar_month()
            onNext_requested: page.calendar.show_next_calendar_month()
        }

        Item {
            id: weekday_row
            objectName: "weekdayRow"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: page.weekday_row_height
            Layout.preferredHeight: page.weekday_row_height

            Repeater {
                id: weekday_labels
                model: page.weekdays
                onItemAdded: page.weekday_generation++
                onItemRemoved: page.weekday_generation++

                delegate: CalendarWeekdayLabel {
                    objectName: "weekday" + index
                    x: page.weekday_offsets[index] ?? 0
                    width: page.weekday_widths[index] ?? 0
                    height: weekday_row.height
                }
            }
        }

        Repeater {
            id: weeks
            model: page.calendar.calendar_days
            onItemAdded: page.week_generation++
            onItemRemoved: page.week_generation++

            delegate: CalendarWeekRow {
                objectName: "week" + index
                Layout.fillWidth: true
            }
        }
    }
}
