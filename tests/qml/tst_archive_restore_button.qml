import QtQuick
import QtTest
import Tellura

// The row's archive/restore button changes its hover look at once, in both lists.
Item {
    id: scene
    width: 300
    height: 100

    ArchiveRestoreButton {
        id: button
        x: 20
        y: 20
    }

    TestCase {
        name: "ArchiveRestoreButton"
        when: windowShown

        function test_hover_look_switches_without_animation_data() {
            return [
                { tag: "archive", archived: false, tone: Theme.warning },
                { tag: "restore", archived: true, tone: Theme.income }
            ]
        }

        function test_hover_look_switches_without_animation(data) {
            button.archived = data.archived
            mouseMove(scene, 5, 5)
            tryVerify(() => !button.hovered, 5000, "the pointer left the button")
            verify(Qt.colorEqual(button.border.color, "#e5e7eb"), button.border.color)
            compare(button.color.a, 0)

            mouseMove(button, 45, 15)
            verify(button.hovered)
            verify(Qt.colorEqual(button.border.color, data.tone), button.border.color)
            verify(Qt.colorEqual(button.color, Theme.withAlpha(data.tone, 0.1)), button.color)

            mouseMove(scene, 5, 5)
            verify(Qt.colorEqual(button.border.color, "#e5e7eb"), button.border.color)
            compare(button.color.a, 0)
        }
    }
}
