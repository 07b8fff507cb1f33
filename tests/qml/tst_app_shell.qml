import QtQuick
import QtQuick.Layouts
import QtTest
import Tellura
import Tellura.App

// The offscreen screen is 800 × 600, so the shell gets that size wherever the pointer is used; layout-only
// cases make it larger.
Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: shellComponent
        AppShell {}
    }

    TestCase {
        id: testCase
        name: "AppShell"
        when: windowShown

        property AppShell shell: null
        property QtObject watched: null

        function init() {
            MainWindow.session.page = "dashboard"
            scene.width = 800
            scene.height = 600
            shell = createTemporaryObject(shellComponent, scene, { width: Qt.binding(() => scene.width),
                                                                   height: Qt.binding(() => scene.height) })
            verify(shell !== null)
        }

        function host() {
            return findChild(shell, "pageHost")
        }

        // The component name of a created page, whatever its object name.
        function typeName(object) {
            return String(object).replace(/_QMLTYPE_.*$/, "").replace(/\(.*$/, "")
        }

        // The page instances in the host's column, top to bottom (each in the loader that is its cell).
        function cells() {
            const column = findChild(shell, "pageColumn")
            waitForItemPolished(column)
            const found = []
            for (let i = 0; i < column.children.length; ++i) {
                const child = column.children[i]
                if (child.visible && child instanceof Loader && child.item)
                    found.push(child)
            }
            found.sort((a, b) => a.y - b.y)
            return found.map(loader => loader.item)
        }

        // Layouts take their new sizes when polished.
        function settle() {
            waitForItemPolished(findChild(shell, "pageColumn"))
        }

        // By component name, or by object name where one component serves several pages.
        function cellNamed(name) {
            return cells().find(cell => typeName(cell) === name || cell.objectName === name)
        }

        function test_each_page_id_shows_its_page_data() {
            return [
                { tag: "dashboard", pages: ["DashboardMonthHeader", "DashboardSummaryCards", "DuePaymentsSection",
                                            "PaidPaymentsSection"] },
                { tag: "kosten", pages: ["TransactionListPage"] },
                { tag: "inkomsten", pages: ["TransactionListPage"] },
                { tag: "profiel", pages: ["ProfilePage"] },
                { tag: "sparen", pages: ["SavingsPage"] },
                { tag: "inzicht", pages: ["InsightsPage"] },
                { tag: "activiteiten", pages: ["ActivityPage"] },
                { tag: "kalender", pages: ["CalendarPage"] },
                { tag: "jaar", pages: ["YearOverviewPage"] },
                { tag: "bonnetjes", pages: ["ReceiptsPage"] },
                { tag: "empty", page: "", pages: ["ComingSoonPage"] },
                { tag: "capital", page: "Dashboard", pages: ["ComingSoonPage"] },
                { tag: "unknown", page: "nieuw", pages: ["ComingSoonPage"] }
            ]
        }

        function test_each_page_id_shows_its_page(data) {
            const page = data.page !== undefined ? data.page : data.tag
            MainWindow.session.page = page
            const shown = cells()
            compare(shown.map(cell => typeName(cell)), data.pages)
            compare(shown[0].mapToItem(findChild(shell, "pageColumn"), 0, 0).y, 0,
                    "the column starts 24 below the content area's top")
            compare(findChild(shell, "pageColumn").y, 24)
            compare(findChild(shell, "pageTitle").text, PageTitles.page_title(page))
            if (data.pages[0] === "ComingSoonPage") {
                compare(shown[0].height, 170)
                compare(findChild(shown[0], "heading").text, "Tellura")
                compare(findChild(shown[0], "message").text, "Deze pagina komt binnenkort.")
                compare(findChild(shell, "pageTitle").text, "Tellura")
            }
        }

        // A page of the table without a component of its own in the host would show the coming-soon card.
        function test_every_page_of_the_table_shows_a_page_of_its_own() {
            for (let page = 0; page < Pages.PageCount; ++page) {
                const id = PageTable.id_of(page)
                verify(id !== "", "page " + page + " has an id")
                compare(PageTable.page_of(id), page, id)
                MainWindow.session.page = id
                const shown = cells()
                verify(shown.length > 0, id)
                verify(typeName(shown[0]) !== "ComingSoonPage", id + " has a component")
                verify(PageTitles.page_title(id) !== "Tellura", id + " has a title")
            }
            compare(PageTable.id_of(Pages.Unknown), "")
        }

        // Every text and every control of a cell, as [what, left, right] in the cell's coordinates; a text
        // counts only where it carries glyphs.
        function extents(cell) {
            const found = []
            const visit = item => {
                if (!item.visible || item.width <= 0)
                    return
                let left = 0
                let right = item.width
                let what = ""
                if (item instanceof Text && item.text !== "") {
                    const align = item.effectiveHorizontalAlignment
                    left = align === Text.AlignRight ? item.width - item.contentWidth
                         : align === Text.AlignHCenter ? (item.width - item.contentWidth) / 2 : 0
                    right = left + item.contentWidth
                    what = "text " + item.text
                } else if (item instanceof MouseArea && item.acceptedButtons !== Qt.NoButton) {
                    what = "control " + item.objectName
                } else if (item instanceof TextInput) {
                    what = "input " + item.objectName
                }
                if (what !== "") {
                    const at = item.mapToItem(cell, left, 0)
                    found.push([what, at.x, at.x + right - left])
                }
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i])
            }
            visit(cell)
            return found
        }

        function test_every_page_holds_its_content_at_its_reported_minimum_data() {
            return ["dashboard", "kosten", "inkomsten", "profiel", "sparen", "inzicht", "activiteiten",
                    "kalender", "jaar", "bonnetjes", "nieuw"].map(page => ({ tag: page }))
        }

        // In a main column far narrower than any page, each page or section gets only the minimum width it
        // reports, and that must hold everything it shows.
        function test_every_page_holds_its_content_at_its_reported_minimum(data) {
            scene.width = 400
            MainWindow.session.page = data.tag
            const outside = []
            const shown = cells()
            const widest = Math.max(400 - 240 - 48, ...shown.map(cell => cell.Layout.minimumWidth))
            for (const cell of shown) {
                verify(Math.abs(cell.width - widest) < 1, typeName(cell) + " is as wide as the widest minimum")
                for (const [what, left, right] of extents(cell)) {
                    if (left < -0.5 || right > cell.width + 0.5)
                        outside.push(typeName(cell) + ": " + what + " spans " + Math.round(left) + ".."
                                     + Math.round(right) + " of " + cell.width)
                }
            }
            compare(outside, [])
        }

        function test_dashboard_sections_stack_18_apart() {
            const shown = cells()
            compare(shown.length, 4)
            const column = findChild(shell, "pageColumn")
            const top = cell => cell.mapToItem(column, 0, 0).y
            for (let i = 1; i < shown.length; ++i)
                compare(top(shown[i]), top(shown[i - 1]) + shown[i - 1].height + 18)
        }

        function test_column_is_centred_and_at_most_1180_wide_data() {
            return [
                { tag: "main column 1000", window: 1240, x: 24, width: 952 },
                { tag: "main column 700", window: 940, x: 24, width: 652 },
                { tag: "main column 1228", window: 1468, x: 24, width: 1180 },
                { tag: "main column 1600", window: 1840, x: 210, width: 1180 }
            ]
        }

        function test_column_is_centred_and_at_most_1180_wide(data) {
            scene.width = data.window
            MainWindow.session.page = "kosten"
            const cell = cells()[0]
            compare(cell.mapToItem(findChild(shell, "viewport"), 0, 0).x, data.x)
            compare(cell.width, data.width)
        }

        function test_leaving_a_page_destroys_it() {
            MainWindow.session.page = "kosten"
            watched = cellNamed("ExpensesPage")
            verify(watched !== null)
            MainWindow.session.page = "inkomsten"
            verify(cellNamed("IncomePage") !== undefined)
            verify(cellNamed("ExpensesPage") === undefined)
            tryCompare(testCase, "watched", null)
            MainWindow.session.page = "kosten"
            verify(cellNamed("ExpensesPage") !== undefined)
        }

        // The content area of an 800 × 600 shell is 560 × 544; the column adds 24 above and 32 below the page.
        function test_vertical_bar_shows_only_for_a_taller_page_and_steps() {
            // A page narrower than this small shell's column, so only the vertical bar is in play.
            MainWindow.session.page = "activiteiten"
            const bar = findChild(shell, "verticalScrollBar")
            const page = cellNamed("ActivityPage")
            page.implicitHeight = 544 - 56
            settle()
            verify(!bar.visible)
            compare(host().maximum_y, 0)
            page.implicitHeight = 544 - 56 + 500
            settle()
            compare(host().maximum_y, 500)
            verify(bar.visible)
            compare(bar.length, 544)
            compare(bar.mapToItem(host(), 0, 0), Qt.point(560 - 14, 0))
            mouseClick(findChild(bar, "forwardButton"), 4, 3)
            compare(host().offset_y, -10)
            compare(findChild(shell, "scrollContent").y, -10)
            mouseWheel(bar, 7, 300, 0, -1000)
            compare(host().offset_y, -500)
            mouseClick(findChild(bar, "backButton"), 4, 3)
            compare(host().offset_y, -490)
            verify(!findChild(shell, "horizontalScrollBar").visible)
        }

        function test_wheel_over_the_content_scrolls() {
            MainWindow.session.page = "kosten"
            cellNamed("ExpensesPage").implicitHeight = 2000
            settle()
            mouseWheel(host(), 300, 300, 0, -120)
            compare(host().offset_y, -120)
            mouseWheel(host(), 300, 300, 0, 500)
            compare(host().offset_y, 0)
        }

        function test_offset_is_clamped_after_a_page_switch_and_when_the_content_shrinks() {
            MainWindow.session.page = "kosten"
            cellNamed("ExpensesPage").implicitHeight = 3000
            settle()
            mouseWheel(findChild(shell, "verticalScrollBar"), 7, 300, 0, -200)
            compare(host().offset_y, -200)
            // After a switch the offset lies within the new page's range: at once on screen, and in the offset
            // itself once the layouts have settled.
            MainWindow.session.page = "dashboard"
            settle()
            verify(host().shown_offset_y <= 0 && host().shown_offset_y >= -host().maximum_y)
            compare(findChild(shell, "scrollContent").y, host().shown_offset_y)
            tryVerify(() => host().offset_y <= 0 && host().offset_y >= -host().maximum_y, 1000,
                      "offset " + host().offset_y)
            compare(findChild(shell, "scrollContent").y, host().offset_y)
            // A long dashboard scrolls to its end.
            cellNamed("DuePaymentsSection").implicitHeight = 1000
            settle()
            mouseWheel(findChild(shell, "verticalScrollBar"), 7, 300, 0, -10000)
            const end = host().maximum_y
            verify(end > 60)
            compare(host().offset_y, -end)
            // Shrinking the content pulls the offset back within the new end.
            const paid = cellNamed("PaidPaymentsSection")
            paid.implicitHeight = paid.height - 60
            settle()
            compare(host().maximum_y, end - 60)
            compare(findChild(shell, "scrollContent").y, -(end - 60))
            tryCompare(host(), "offset_y", -(end - 60))
            // A page that fits has nothing to scroll.
            MainWindow.session.page = "sparen"
            cellNamed("SavingsPage").implicitHeight = 100
            settle()
            compare(host().maximum_y, 0)
            tryCompare(host(), "offset_y", 0)
            verify(!findChild(shell, "verticalScrollBar").visible)
        }

        function test_a_page_wider_than_the_column_brings_the_horizontal_bar() {
            MainWindow.session.page = "activiteiten"
            const page = cellNamed("ActivityPage")
            const vertical = findChild(shell, "verticalScrollBar")
            const horizontal = findChild(shell, "horizontalScrollBar")
            page.implicitHeight = 2000
            settle()
            verify(!horizontal.visible)
            compare(vertical.length, 544)
            page.Layout.minimumWidth = 700
            // The viewport follows a new minimum only once the current pass is over, so that a page whose
            // minimum changes inside its own layout pass is not laid out again within it.
            compare(host().viewport_width, 560)
            tryCompare(host(), "viewport_width", 700 + 48)
            settle()
            compare(host().maximum_x, 748 - 560)
            verify(horizontal.visible)
            compare(horizontal.y, 544 - 14)
            compare(horizontal.length, 560 - 14)
            compare(vertical.length, 544 - 14)
            compare(page.width, 700)
            mouseWheel(horizontal, 300, 7, -1000, 0)
            compare(host().offset_x, -188)
            page.Layout.minimumWidth = 0
            tryCompare(host(), "viewport_width", 560)
            settle()
            compare(findChild(shell, "scrollContent").x, 0)
            tryCompare(host(), "offset_x", 0)
            verify(!horizontal.visible)
        }

        function pickerButton() {
            return findChild(shell, "pickerButton")
        }

        function test_language_list_opens_above_the_picker() {
            compare(shell.open_popup_id, 0)
            mouseClick(pickerButton())
            const popup = shell.last_popup
            verify(popup !== null)
            tryCompare(popup, "opened", true)
            compare(shell.open_popup_id, 1)
            compare(popup.width, 171)
            compare(popup.height, 180)
            const button = pickerButton().mapToItem(null, 0, 0)
            const list = popup.contentItem.parent.mapToItem(null, 0, 0)
            compare(list.x, button.x)
            compare(list.y, button.y - 184)
            compare(popup.model.length, 5)
            compare(popup.current_index, MainWindow.session.language_index)
        }

        function test_outside_press_closes_the_list_and_reaches_nothing() {
            mouseClick(pickerButton())
            const popup = shell.last_popup
            tryCompare(popup, "opened", true)
            mouseClick(findChild(shell, "nav_kosten"))
            compare(MainWindow.session.page, "dashboard", "the closing press clicks nothing")
            tryCompare(shell, "last_popup", null)
            compare(shell.open_popup_id, 1, "an outside press leaves the id remembered")
            // The next opening closes the remembered (already closed) list and opens a fresh one.
            mouseClick(pickerButton())
            verify(shell.last_popup !== null)
            tryCompare(shell.last_popup, "opened", true)
            compare(shell.open_popup_id, 2)
        }

        function test_clicking_the_picker_while_open_only_closes() {
            mouseClick(pickerButton())
            tryCompare(shell.last_popup, "opened", true)
            mouseClick(pickerButton())
            tryCompare(shell, "last_popup", null)
            compare(shell.open_popup_id, 1)
            mouseClick(pickerButton())
            tryCompare(shell.last_popup, "opened", true)
            compare(shell.open_popup_id, 2)
        }

        function test_escape_closes_the_list() {
            mouseClick(pickerButton())
            tryCompare(shell.last_popup, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(shell, "last_popup", null)
        }

        function test_choosing_a_row_closes_the_list_and_forgets_its_id() {
            mouseClick(pickerButton())
            const popup = shell.last_popup
            tryCompare(popup, "opened", true)
            const row = findChild(popup.contentItem, "OptionRow2")
            mouseClick(row)
            tryCompare(shell, "last_popup", null)
            compare(shell.open_popup_id, 0)
        }

        function test_account_button_shows_the_account_page() {
            // The 600 px high sidebar scrolls its foot into view first.
            mouseWheel(findChild(shell, "sidebar"), 120, 300, 0, -1000)
            mouseClick(findChild(shell, "accountButton"))
            compare(MainWindow.session.page, "profiel")
            compare(typeName(cells()[0]), "ProfilePage")
            for (const id of ["dashboard", "kosten", "activiteiten"])
                verify(!findChild(shell, "nav_" + id).current)
        }

        function test_frame_geometry_data() {
            return [ { tag: "1200x800", width: 1200, height: 800 }, { tag: "940x600", width: 940, height: 600 } ]
        }

        function test_frame_geometry(data) {
            scene.width = data.width
            scene.height = data.height
            const sidebar = findChild(shell, "sidebar")
            compare(sidebar.width, 240)
            compare(sidebar.height, data.height)
            const main = findChild(shell, "mainColumn")
            compare(main.x, 240)
            compare(main.width, data.width - 240)
            const topBar = findChild(shell, "topBar")
            compare(topBar.height, 56)
            compare(findChild(shell, "topBarBorder").y, 55)
            const title = findChild(shell, "pageTitle")
            compare(title.x, 24)
            compare(title.width, data.width - 280)
            compare(title.font.pixelSize, 18)
            compare(host().y, 56)
            compare(host().height, data.height - 56)
            compare(findChild(shell, "signOutRow").mapToItem(shell, 0, 0).y, Math.max(735, data.height) - 60)
        }
    }
}
