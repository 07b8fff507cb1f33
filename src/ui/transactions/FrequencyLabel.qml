import QtQuick
import Tellura

// The recurrence badge of a transaction row: the interval's name, neutral for a one-time entry and in the
// accent colour for a recurring one.
RowBadge {
    // The row's record (a TransactionRowData element).
    property var row: ({})

    readonly property bool _oneTime: row?.is_one_time === true

    text: RecurrenceLabels.recurrence_label_by_code(row?.recurrence_index ?? 0)
    background: _oneTime ? Theme.lightFill : Theme.withAlpha(Theme.accent, 0.1)
    text_color: _oneTime ? Theme.textSecondary : Theme.accent
}
