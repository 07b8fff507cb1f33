import QtQuick
import Tellura

// The cost-type badge of a transaction row ("Incasso", "Sparen"): the core's text, green for savings and in
// the accent colour otherwise.
RowBadge {
    // The row's record (a TransactionRowData element).
    property var row: ({})

    readonly property bool _savings: row?.is_savings === true

    text: row?.badge_text ?? ""
    background: Theme.withAlpha(_savings ? Theme.income : Theme.accent, 0.1)
    text_color: _savings ? Theme.income : Theme.accent
}
