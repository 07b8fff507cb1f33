pragma Singleton

import QtQuick

// Page ids and their titles. The ten ids are the pages the shell can show; the nine navigation entries and
// the top bar take their texts from here, so a title reads the same in the sidebar and above the page.
QtObject {
    readonly property list<string> page_ids: ["dashboard", "inkomsten", "kosten", "inzicht", "kalender", "sparen",
        "bonnetjes", "jaar", "activiteiten", "profiel"]

    function is_known_page(page_id: string): bool {
        return page_ids.indexOf(page_id) >= 0
    }

    // The title in the current language; the product name for an id without a page. Calling it from a
    // binding ties that binding to the language, so it follows a language switch at once.
    function page_title(page_id: string): string {
        switch (page_id) {
        case "dashboard":
            return qsTr("Dashboard")
        case "inkomsten":
            return qsTr("Inkomsten")
        case "kosten":
            return qsTr("Kosten")
        case "inzicht":
            return qsTr("Inzichten")
        case "kalender":
            return qsTr("Kalender")
        case "sparen":
            return qsTr("Sparen")
        case "bonnetjes":
            return qsTr("Bonnetjes")
        case "jaar":
            return qsTr("Jaaroverzicht")
        case "activiteiten":
            return qsTr("Activiteiten")
        case "profiel":
            return qsTr("Profiel")
        }
        return "Tellura"
    }
}
