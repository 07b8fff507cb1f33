import QtQuick
import Tellura

// The selected list has no entries at all. Its texts are Dutch in every language. On the archive list it
// explains how to archive instead of offering to add an entry.
EmptyStatePanel {
    id: state
    objectName: "TransactionEmptyState"

    property bool is_income_page: false
    property int list_mode: 0
    readonly property bool _archive: list_mode === 2

    icon: _archive ? Theme.icon("archive") : is_income_page ? Theme.icon("currency-euro") : Theme.icon("credit-card")
    icon_background: _archive ? Theme.withAlpha(Theme.separator, 0.3)
                              : Theme.withAlpha(is_income_page ? Theme.income : Theme.expense, 0.1)
    icon_color: _archive ? Theme.textSecondary : is_income_page ? Theme.income : Theme.expense
    message: _archive ? (is_income_page ? "Geen gearchiveerde inkomsten" : "Geen gearchiveerde kosten")
                      : (is_income_page ? "Nog geen inkomsten" : "Nog geen kosten")
    show_action: !_archive
    action_text: is_income_page ? "+ Eerste inkomst toevoegen" : "+ Eerste kost toevoegen"
    show_archive_hint: _archive
    archive_text_before: is_income_page ? "Archiveer inkomsten via het" : "Archiveer kosten via het"
    archive_text_after: "icoon om ze hier te bewaren"
    hint_text: ""
}
