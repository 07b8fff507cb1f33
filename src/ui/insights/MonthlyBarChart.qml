pragma ComponentBehavior: Bound

import QtQuick
import Tellura
import Tellura.App

// A year of income and expenses as paired bars, one column per row of `bars`. Every column starts from its
// label's width and the spare width is shared equally, so columns differ only as much as their labels do.
// The core delivers each bar as a fraction of the year's scale; the columns only turn it into a height.
Item {
    id: root

    // Model of month bar rows (month_label, expense_fraction, income_fraction).
    property RowListModel bars: null

    readonly property real padding: 6
    readonly property real spacing: 4
    readonly property int column_count: repeater.count

    // Label widths by row, reported by the columns themselves.
    property var _label_widths: []
    readonly property real _label_sum: _label_widths.reduce((sum, w) => sum + w, 0)
    readonly property real _spare: column_count > 0
        ? Math.max(0, (width - 2 * padding - spacing * (column_count - 1) - _label_sum) / column_count) : 0
    // Left edge of each column.
    readonly property var _offsets: {
        const offsets = []
        let x = padding
        for (let i = 0; i < _label_widths.length; ++i) {
            offsets.push(x)
            x += _label_widths[i] + _spare + spacing
        }
        return offsets
    }

    // A column reports its label's width when it is made and whenever the width changes; a shrinking model
    // drops the widths of the rows that went away.
    function _report_label_width(index: int, label_width: real) {
        const widths = Array.from(_label_widths)
        while (widths.length <= index)
            widths.push(0)
        widths[index] = label_width
        _label_widths = widths
    }
    function _drop_removed_columns() {
        if (_label_widths.length > repeater.count)
            _label_widths = Array.from(_label_widths).slice(0, repeater.count)
    }

    implicitWidth: column_count > 0 ? _label_sum + spacing * (column_count - 1) + 2 * padding : 2 * padding
    implicitHeight: _max_column_height + 2 * padding
    readonly property real _max_column_height: {
        let highest = 0
        for (let i = 0; i < repeater.count; ++i) {
            const column = repeater.itemAt(i) as MonthlyBarColumn
            if (column)
                highest = Math.max(highest, column.needed_height)
        }
        return highest
    }

    Repeater {
        id: repeater
        model: root.bars
        onCountChanged: root._drop_removed_columns()

        delegate: MonthlyBarColumn {
            x: index >= 0 && index < root._offsets.length ? root._offsets[index] : root.padding
            y: root.padding
            width: label_width + root._spare
            height: Math.max(0, root.height - 2 * root.padding)
            onLabel_widthChanged: root._report_label_width(index, label_width)
            Component.onCompleted: root._report_label_width(index, label_width)
        }
    }
}
