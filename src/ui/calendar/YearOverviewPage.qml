import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The year overview: the year header with its arrows and under it the table of the year's months. The caption
// changes as soon as an arrow is clicked; the table when that year's data has arrived.
Item {
    id: page

    required property CalendarState calendar

    readonly property real minimum_width: Math.max(header.minimum_width, table.minimum_width)

    objectName: "YearOverviewPage"
    implicitHeight: 64 + 16 + table.preferred_height
    Layout.minimumHeight: implicitHeight
    Layout.minimumWidth: minimum_width

    PeriodHeaderCard {
        id: header
        objectName: "header"
        width: page.width
        height: 64
        caption: page.calendar.year_text
        caption_color: Theme.textPrimary
        onPrevious_requested: page.calendar.show_previous_overview_year()
        onNext_requested: page.calendar.show_next_overview_year()
    }

    YearOverviewTable {
        id: table
        calendar: page.calendar
        objectName: "table"
        y: 80
        width: page.width
        height: Math.max(table.preferred_height, page.height - 80)
    }
}
