pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// One week of the calendar: seven day cells, Monday at the left, 6 px apart, 76 px high. The cells share the
// row's width by the rule of RowShare, so a cell with a long amount is wider than its neighbours.
Item {
    id: root

    // The week as the core built it: seven calendar_day values, Monday first.
    required property var days
    required property int index

    // Counts the cells made and dropped, so the widths below are worked out again for new cells.
    property int cell_generation: 0

    readonly property var cell_preferred: {
        void cell_generation
        const widths = []
        for (let i = 0; i < cells.count; ++i) {
            const cell = cells.itemAt(i) as CalendarDayCell
            widths.push(cell ? cell.preferred_width : 0)
        }
        return widths
    }
    readonly property var cell_minimum: {
        void cell_generation
        const widths = []
        for (let i = 0; i < cells.count; ++i) {
            const cell = cells.itemAt(i) as CalendarDayCell
            widths.push(cell ? cell.minimum_width : 0)
        }
        return widths
    }
    readonly property real gaps: 6 * Math.max(0, cells.count - 1)
    readonly property var cell_widths: RowShare.share(cell_preferred, cell_minimum, width - gaps)
    readonly property var cell_offsets: RowShare.offsets(cell_widths, 6)
    readonly property real minimum_width: cell_minimum.reduce((sum, w) => sum + w, 0) + gaps

    implicitWidth: cell_preferred.reduce((sum, w) => sum + w, 0) + gaps
    implicitHeight: 76
    Layout.minimumHeight: 76
    Layout.maximumHeight: 76
    Layout.minimumWidth: minimum_width

    Repeater {
        id: cells
        model: root.days.length
        onItemAdded: root.cell_generation++
        onItemRemoved: root.cell_generation++

        delegate: CalendarDayCell {
            objectName: "day" + index
            x: root.cell_offsets[index] ?? 0
            width: root.cell_widths[index] ?? 0
            day: root.days[index]
        }
    }
}
