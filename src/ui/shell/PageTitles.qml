pragma Singleton

import QtQuick
import Tellura.App

// The titles of the pages in the page table; the navigation entries and the top bar take their texts from
// here, so a title reads the same in the sidebar and above the page.
QtObject {
    // The title in the current language; the product name for an id without a page. Calling it from a
    // binding ties that binding to the language, so it follows a language switch at once.
    function page_title(page_id: string): string {
        const title = PageTable.title_of(page_id)
        return title === "" ? "Tellura" : qsTranslate("PageTitles", title)
    }
}
