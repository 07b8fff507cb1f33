import QtQuick
import Tellura

// The search matched nothing in the selected list.
EmptyStatePanel {
    objectName: "SearchNoResultsState"
    icon: Theme.icon("search")
    icon_background: Theme.withAlpha(Theme.separator, 0.3)
    icon_color: Theme.textSecondary
    message: qsTr("Geen resultaten gevonden")
    hint_text: qsTr("Probeer een andere zoekterm")
    show_action: false
    show_archive_hint: false
}
