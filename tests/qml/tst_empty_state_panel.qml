import QtQuick
import QtQuick.Layouts
import QtTest
import Tellura

// The panels are created under this visible root: TestCase itself is an invisible item, and pointer
// events never reach invisible items.
Item {
    id: scene
    width: 500
    height: 600

    TestCase {
        name: "EmptyStatePanel"
        when: windowShown

        Component {
            id: panelComponent
            EmptyStatePanel {
                width: 400
                height: implicitHeight
                icon: Theme.icon("search")
                icon_background: Theme.withAlpha(Theme.separator, 0.3)
                message: "Geen resultaten gevonden"
                action_text: "+ Nieuw spaardoel"
                archive_text_before: "Archiveer kosten via het"
                archive_text_after: "icoon om ze hier te bewaren"
            }
        }

        SignalSpy {
            id: actionSpy
            signalName: "action_clicked"
        }

        function createPanel(properties) {
            const panel = createTemporaryObject(panelComponent, scene, properties)
            verify(panel !== null)
            // Layouts place their children when the window polishes, before the next frame.
            waitForRendering(panel)
            return panel
        }

        function expectedHeight(panel) {
            let height = 48 + 56 + 12 + findChild(panel, "message").height
            const hint = findChild(panel, "EmptyStateHint")
            if (hint)
                height += 12 + hint.height
            if (findChild(panel, "EmptyStateActionButton"))
                height += 12 + 46
            const archive = findChild(panel, "EmptyStateArchiveHint")
            if (archive)
                height += 12 + archive.height
            return height + 48
        }

        function test_children_for_each_flag_combination_data() {
            return [
                { tag: "nothing", hint_text: "", show_action: false, show_archive_hint: false,
                  hint: false, action: false, archive: false },
                { tag: "hint", hint_text: "Probeer een andere zoekterm", show_action: false, show_archive_hint: false,
                  hint: true, action: false, archive: false },
                { tag: "archive hides hint", hint_text: "Probeer", show_action: false, show_archive_hint: true,
                  hint: false, action: false, archive: true },
                { tag: "action hides archive", hint_text: "", show_action: true, show_archive_hint: true,
                  hint: false, action: true, archive: false },
                { tag: "action hides archive and hint", hint_text: "Probeer", show_action: true,
                  show_archive_hint: true, hint: false, action: true, archive: false },
                { tag: "hint and action together", hint_text: "Maak je eerste spaardoel aan", show_action: true,
                  show_archive_hint: false, hint: true, action: true, archive: false }
            ]
        }

        function test_children_for_each_flag_combination(data) {
            const panel = createPanel({ hint_text: data.hint_text, show_action: data.show_action,
                                        show_archive_hint: data.show_archive_hint })
            compare(findChild(panel, "EmptyStateHint") !== null, data.hint, "hint line")
            compare(findChild(panel, "EmptyStateActionButton") !== null, data.action, "action row")
            compare(findChild(panel, "EmptyStateArchiveHint") !== null, data.archive, "archive row")
            compare(panel.implicitHeight, expectedHeight(panel))
            verify(findChild(panel, "message") !== null)
            verify(findChild(panel, "iconCircle") !== null)
        }

        function test_height_with_only_the_message() {
            const panel = createPanel({})
            const message = findChild(panel, "message")
            compare(message.lineCount, 1)
            compare(panel.implicitHeight, 48 + 56 + 12 + message.implicitHeight + 48)
            // The widest row: the message stays on one line, so the panel is never narrower than it.
            compare(panel.implicitWidth, Math.max(56, message.implicitWidth))
        }

        function test_rows_stack_twelve_apart_between_paddings() {
            const panel = createPanel({ hint_text: "Maak je eerste spaardoel aan", show_action: true })
            const circle = findChild(panel, "iconCircle")
            const message = findChild(panel, "message")
            const hint = findChild(panel, "EmptyStateHint")
            const action = findChild(panel, "EmptyStateActionButton")
            compare(circle.mapToItem(panel, 0, 0), Qt.point((400 - 56) / 2, 48))
            compare(message.mapToItem(panel, 0, 0).y, 48 + 56 + 12)
            compare(hint.mapToItem(panel, 0, 0).y, message.mapToItem(panel, 0, 0).y + message.height + 12)
            compare(action.mapToItem(panel, 0, 0).y, hint.mapToItem(panel, 0, 0).y + hint.height + 12)
            compare(panel.height - (action.mapToItem(panel, 0, 0).y + 46), 48)

            const icon = findChild(panel, "icon")
            compare(icon.mapToItem(circle, 0, 0), Qt.point(16, 16))
            compare(icon.width, 24)
            compare(icon.height, 24)

            const button = findChild(panel, "actionButton")
            compare(button.width, 240)
            compare(button.height, 46)
            compare(button.mapToItem(panel, 0, 0).x, (400 - 240) / 2)
            compare(panel.implicitWidth, 240)
        }

        function test_content_is_centred_in_a_taller_panel() {
            const panel = createPanel({})
            panel.height = 400
            waitForRendering(panel)
            const message = findChild(panel, "message")
            const contentHeight = 56 + 12 + message.height
            compare(findChild(panel, "iconCircle").mapToItem(panel, 0, 0).y, (400 - contentHeight) / 2)
        }

        function test_clearing_the_hint_removes_its_line_and_spacing() {
            const panel = createPanel({ hint_text: "Probeer een andere zoekterm" })
            const withHint = panel.implicitHeight
            const hintHeight = findChild(panel, "EmptyStateHint").height
            panel.hint_text = ""
            compare(findChild(panel, "EmptyStateHint"), null)
            tryCompare(panel, "implicitHeight", withHint - 12 - hintHeight)
        }

        function test_long_message_stays_on_one_line() {
            const panel = createPanel({ width: 120,
                message: "Een bericht dat veel langer is dan het paneel breed is en toch op één regel blijft" })
            const message = findChild(panel, "message")
            verify(message.implicitWidth > panel.width)
            compare(message.lineCount, 1)
            compare(message.width, 120)
            compare(panel.implicitHeight, 48 + 56 + 12 + message.height + 48)
            compare(panel.implicitWidth, message.implicitWidth)
            compare(panel.Layout.minimumWidth, message.implicitWidth)
        }

        function test_archive_row_holds_text_icon_text() {
            const panel = createPanel({ show_archive_hint: true })
            const before = findChild(panel, "archiveTextBefore")
            const icon = findChild(panel, "archiveIcon")
            const after = findChild(panel, "archiveTextAfter")
            compare(icon.width, 13)
            compare(icon.height, 13)
            compare(icon.color, Theme.textSecondary)
            verify(icon.valid)
            compare(before.font.pixelSize, 12)
            compare(after.font.pixelSize, 12)
            const beforeX = before.mapToItem(panel, 0, 0).x
            fuzzyCompare(icon.mapToItem(panel, 0, 0).x, beforeX + before.width + 5, 0.01)
            fuzzyCompare(after.mapToItem(panel, 0, 0).x, beforeX + before.width + 5 + 13 + 5, 0.01)
            const rowWidth = before.width + 5 + 13 + 5 + after.width
            fuzzyCompare(beforeX, (400 - rowWidth) / 2, 0.5)
            fuzzyCompare(panel.implicitWidth, rowWidth, 0.01)
        }

        function test_one_click_raises_action_clicked_once() {
            const panel = createPanel({ show_action: true })
            actionSpy.target = panel
            actionSpy.clear()
            const button = findChild(panel, "actionButton")
            mouseClick(button)
            compare(actionSpy.count, 1)
            mouseClick(findChild(panel, "message"))
            compare(actionSpy.count, 1)
        }

        function test_glow_follows_hover_and_press() {
            const panel = createPanel({ show_action: true })
            const button = findChild(panel, "actionButton")
            const glow = findChild(button, "glow")
            compare(glow.blur, 12)
            compare(glow.offsetY, 4)
            compare(glow.color, Theme.withAlphaByte(Theme.accent, 77))

            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(glow, "blur", 22)
            mousePress(button)
            tryCompare(glow, "offsetY", 1)
            mouseRelease(button)
            tryCompare(glow, "offsetY", 4)
            mouseMove(panel, 5, 5)
            tryCompare(glow, "blur", 12)
        }
    }
}
