import QtQuick
import QtTest
import Tellura

Item {
    id: scene
    width: 300
    height: 800

    Sidebar {
        id: sidebar
        width: 240
        height: scene.height
        page: "dashboard"
        language_model: ["Nederlands", "English", "Deutsch", "Français", "中文"]
    }

    SignalSpy {
        id: chosenSpy
        target: sidebar
        signalName: "page_chosen"
    }

    SignalSpy {
        id: signOutSpy
        target: sidebar
        signalName: "sign_out_clicked"
    }

    SignalSpy {
        id: pickerSpy
        target: sidebar
        signalName: "language_picker_clicked"
    }

    TestCase {
        name: "Sidebar"
        when: windowShown

        readonly property var page_ids: ["dashboard", "inkomsten", "kosten", "inzicht", "kalender", "sparen",
            "bonnetjes", "jaar", "activiteiten"]

        function init() {
            scene.height = 800
            sidebar.page = "dashboard"
            sidebar.user_name = ""
            sidebar.has_avatar = false
            sidebar.language_index = 0
            chosenSpy.clear()
            signOutSpy.clear()
            pickerSpy.clear()
            mouseMove(scene, 290, 790)
        }

        function entry(page_id) {
            const found = findChild(sidebar, "nav_" + page_id)
            verify(found !== null, page_id)
            return found
        }

        function yOf(name) {
            return findChild(sidebar, name).mapToItem(sidebar, 0, 0).y
        }

        function test_entries_stand_at_fixed_places() {
            const tops = [92, 140, 188, 236, 284, 357, 405, 453, 501]
            for (let i = 0; i < page_ids.length; ++i) {
                const item = entry(page_ids[i])
                const at = item.mapToItem(sidebar, 0, 0)
                compare(at.x, 16, page_ids[i])
                compare(at.y, tops[i], page_ids[i])
                compare(item.width, 208)
                compare(item.height, 44)
            }
            compare(yOf("blockSeparator"), 342)
            compare(yOf("logo"), 24)
            compare(findChild(sidebar, "sidebarBorder").x, 239)
        }

        function test_foot_rows_follow_the_height_down_to_735() {
            const cases = [{ height: 800, language: 618, account: 670, signOut: 740 },
                           { height: 735, language: 553, account: 605, signOut: 675 },
                           { height: 600, language: 553, account: 605, signOut: 675 }]
            for (const c of cases) {
                scene.height = c.height
                sidebar.forceLayout ? sidebar.forceLayout() : undefined
                tryCompare(findChild(sidebar, "languageRow"), "y", c.language - 16)
                compare(yOf("languageRow"), c.language, "height " + c.height)
                compare(yOf("accountButton"), c.account, "height " + c.height)
                compare(yOf("signOutRow"), c.signOut, "height " + c.height)
                compare(yOf("nav_activiteiten"), 501)
            }
        }

        // Below 735 the filler has no height left to give, so the content scrolls and the foot stays
        // reachable; taller again, the offset comes back inside the smaller range.
        function test_content_scrolls_below_735_so_the_foot_stays_reachable() {
            const bar = findChild(sidebar, "sidebarScrollBar")
            const cases = [{ height: 800, maximum: 0 }, { height: 735, maximum: 0 }, { height: 600, maximum: 135 }]
            for (const c of cases) {
                scene.height = c.height
                compare(sidebar.maximum_y, c.maximum, "height " + c.height)
                compare(bar.visible, c.maximum > 0, "height " + c.height)
            }
            mouseWheel(sidebar, 120, 300, 0, -1000)
            compare(sidebar.offset_y, -135)
            compare(yOf("signOutRow") + 44, 600 - 16)
            compare(yOf("accountButton"), 600 - 130)
            mouseClick(findChild(sidebar, "signOutRow"))
            compare(signOutSpy.count, 1)
            mouseClick(findChild(sidebar, "accountButton"))
            compare(chosenSpy.signalArguments[0][0], "profiel")
            mouseWheel(sidebar, 120, 300, 0, 100)
            compare(sidebar.offset_y, -35)
            scene.height = 700
            compare(sidebar.offset_y, -35)
            scene.height = 720
            compare(sidebar.offset_y, -15)
            scene.height = 800
            compare(sidebar.offset_y, 0)
            compare(yOf("signOutRow"), 740)
        }

        // The bar, hovered and so with its track drawn, stays left of the 1 px border line for the whole height.
        function test_scroll_bar_stays_inside_the_border() {
            scene.height = 600
            const bar = findChild(sidebar, "sidebarScrollBar")
            const border = findChild(sidebar, "sidebarBorder")
            verify(bar.visible)
            mouseMove(bar, 7, 300)
            verify(bar.hovered)
            const track = findChild(bar, "track").mapToItem(sidebar, 0, 0)
            compare(track.x + bar.width, border.x)
            compare(track.y, 0)
            compare(bar.height, 600)
            compare(border.height, 600)
        }

        function test_current_entry_follows_page() {
            const cases = ["kosten", "activiteiten", "profiel", "Dashboard", "", "dashboard "]
            for (const page of cases) {
                sidebar.page = page
                for (const id of page_ids) {
                    const item = entry(id)
                    compare(item.current, id === page, page + "/" + id)
                    compare(findChild(item, "label").color, id === page ? item.tint : Qt.color("#6f767e"))
                    compare(findChild(item, "currentBar").color, id === page ? item.tint : Qt.rgba(0, 0, 0, 0))
                }
            }
        }

        function test_entry_colours_and_captions() {
            const expected = {
                "dashboard": ["#00b2b8", "Dashboard"], "inkomsten": ["#10b981", "Inkomsten"],
                "kosten": ["#ff5757", "Kosten"], "inzicht": ["#ffc700", "Inzichten"],
                "kalender": ["#f59e0b", "Kalender"], "sparen": ["#10b981", "Sparen"],
                "bonnetjes": ["#0ea5e9", "Bonnetjes"], "jaar": ["#ff5757", "Jaaroverzicht"],
                "activiteiten": ["#6366f1", "Activiteiten"]
            }
            for (const id of page_ids) {
                const item = entry(id)
                compare(item.tint, Qt.color(expected[id][0]), id)
                compare(findChild(item, "label").text, expected[id][1])
                compare(findChild(item, "icon").color, item.tint)
                verify(findChild(item, "icon").valid, id)
            }
        }

        function test_clicks_report_page_ids() {
            mouseClick(entry("inkomsten"))
            mouseClick(entry("kosten"))
            mouseClick(findChild(sidebar, "accountButton"))
            compare(chosenSpy.count, 3)
            compare(chosenSpy.signalArguments[0][0], "inkomsten")
            compare(chosenSpy.signalArguments[1][0], "kosten")
            compare(chosenSpy.signalArguments[2][0], "profiel")
            mouseClick(findChild(sidebar, "signOutRow"))
            compare(signOutSpy.count, 1)
            mouseClick(findChild(sidebar, "pickerButton"))
            compare(pickerSpy.count, 1)
        }

        function test_hover_looks() {
            const item = entry("kalender")
            const box = findChild(item, "entryBox")
            compare(box.color.a, 0)
            mouseMove(item, 100, 20)
            tryCompare(box, "color", Qt.color("#f8fafc"))
            // Hovering the current entry keeps its mark.
            const current = entry("dashboard")
            mouseMove(current, 100, 20)
            tryCompare(findChild(current, "entryBox"), "color", Theme.withAlpha(Theme.accent, 0.08))
            tryCompare(box, "color", Theme.withAlpha(Theme.lightFill, 0))

            const signOut = findChild(sidebar, "signOutRow")
            mouseMove(signOut, 100, 20)
            compare(findChild(signOut, "label").color, Qt.color("#ff5757"))
            compare(findChild(signOut, "icon").color, Qt.color("#ff5757"))
            tryCompare(findChild(signOut, "rowBox"), "color", Theme.withAlpha(Theme.expense, 0.08))
            mouseMove(scene, 290, 790)
            compare(findChild(signOut, "label").color, Qt.color("#6f767e"))
        }

        function test_account_button() {
            const button = findChild(sidebar, "accountButton")
            const box = findChild(button, "buttonBox")
            compare(findChild(button, "nameLine").text, "Mijn account")
            compare(findChild(button, "productLine").text, "Tellura")
            sidebar.user_name = "  "
            compare(findChild(button, "nameLine").text, "  ")
            sidebar.user_name = "Annemarie van der Berg-Oosterhuizen"
            compare(findChild(button, "nameLine").width, 148)
            verify(findChild(button, "nameLine").truncated)
            tryCompare(box, "color", Qt.color("#f8fafc"))
            sidebar.page = "profiel"
            tryCompare(box, "color", Theme.withAlpha(Theme.accent, 0.10))
            mouseMove(button, 100, 20)
            tryCompare(box, "color", Theme.withAlpha(Theme.accent, 0.08))
        }

        function test_avatar_shows_picture_or_icon() {
            const circle = findChild(sidebar, "avatarCircle")
            compare(circle.mapToItem(findChild(sidebar, "accountButton"), 0, 0), Qt.point(10, 10))
            verify(findChild(circle, "AvatarFallbackIcon") !== null)
            compare(findChild(circle, "AvatarImage"), null)
            sidebar.has_avatar = true
            verify(findChild(circle, "AvatarImage") !== null)
            compare(findChild(circle, "AvatarFallbackIcon"), null)
            sidebar.has_avatar = false
            verify(findChild(circle, "AvatarFallbackIcon") !== null)
            compare(findChild(circle, "AvatarFallbackIcon").color, Qt.color("#00b2b8"))
        }

        function test_picker_names_the_current_language() {
            const text = findChild(sidebar, "currentLanguage")
            const names = ["Nederlands", "English", "Deutsch", "Français", "中文"]
            for (let i = 0; i < 5; ++i) {
                sidebar.language_index = i
                compare(text.text, names[i])
            }
            sidebar.language_index = 7
            compare(text.text, "")
            sidebar.language_index = -1
            compare(text.text, "")
            const button = findChild(sidebar, "pickerButton")
            compare(button.mapToItem(sidebar, 0, 0).x, 49)
            compare(button.width, 171)
            const caret = findChild(sidebar, "caret")
            compare(caret.x + caret.width, 171 - 9)
        }
    }
}
