import QtQuick
import QtTest
import Tellura

// TestCase itself is invisible, so the bars live in a visible scene beside it.
Item {
    id: scene
    width: 400
    height: 700

    TestCase {
        id: testCase
        name: "PageScrollBar"
        when: windowShown

        Component {
            id: barComponent

            PageScrollBar {
                id: bar
                property real stored_offset: 0
                offset: stored_offset
                onScroll_requested: value => stored_offset = value
            }
        }

        function createBar(properties) {
            const bar = createTemporaryObject(barComponent, scene, properties)
            verify(bar !== null)
            return bar
        }

        // A content area of 600 with 500 more to scroll, the bar at the area's right edge.
        function createVertical() {
            return createBar({ x: 386, y: 0, vertical: true, maximum: 500, length: 600, visible_size: 600 })
        }

        function test_hidden_without_anything_to_scroll() {
            const bar = createBar({ vertical: true, maximum: 0, length: 600, visible_size: 600 })
            verify(!bar.visible)
            compare(bar.target_thumb_length, 0)
            bar.maximum = -20
            verify(!bar.visible)
            bar.maximum = 1
            verify(bar.visible)
        }

        function test_thumb_geometry() {
            const bar = createVertical()
            compare(bar.width, 14)
            compare(bar.height, 600)
            fuzzyCompare(bar.target_thumb_length, 568 * 600 / 1100, 1e-9)
            tryCompare(bar, "thumb_length", bar.target_thumb_length)
            compare(bar.thumb_position, 16)
            bar.stored_offset = -500
            fuzzyCompare(bar.thumb_position, 16 + 568 - bar.thumb_length, 1e-9)
            // A very long page still leaves a thumb of 16.
            bar.maximum = 1e7
            tryCompare(bar, "thumb_length", 16)
            const thumb = findChild(bar, "thumb")
            compare(thumb.x, 10 - bar.thickness)
            compare(thumb.width, 2)
        }

        function test_arrow_buttons_step_by_ten_within_bounds() {
            const bar = createVertical()
            const forward = findChild(bar, "forwardButton")
            const back = findChild(bar, "backButton")
            compare(forward.y, 590)
            compare(back.y, 4)
            mouseClick(back, 4, 3)
            compare(bar.stored_offset, 0)
            mouseClick(forward, 4, 3)
            compare(bar.stored_offset, -10)
            mouseClick(forward, 4, 3)
            compare(bar.stored_offset, -20)
            mouseClick(back, 4, 3)
            compare(bar.stored_offset, -10)
            bar.stored_offset = -495
            mouseClick(forward, 4, 3)
            compare(bar.stored_offset, -500)
        }

        // The arrows are buttons, so the pointer turns into the hand over them as over every other button.
        function test_arrow_buttons_show_the_pointing_hand() {
            for (const bar of [createVertical(),
                               createBar({ x: 0, y: 586, vertical: false, maximum: 200, length: 386,
                                           visible_size: 400 })]) {
                for (const name of ["backButton", "forwardButton"]) {
                    const area = findChild(findChild(bar, name), "pointerArea")
                    verify(area !== null, name)
                    compare(area.cursorShape, Qt.PointingHandCursor, name)
                }
            }
        }

        function test_wheel_over_the_track_is_clamped() {
            const bar = createVertical()
            mouseWheel(bar, 7, 300, 0, -1000)
            compare(bar.stored_offset, -500)
            mouseWheel(bar, 7, 300, 0, 120)
            compare(bar.stored_offset, -380)
            mouseWheel(bar, 7, 300, 0, 5000)
            compare(bar.stored_offset, 0)
        }

        function test_drag_follows_the_pointer_without_jumping() {
            const bar = createVertical()
            tryCompare(bar, "thumb_length", bar.target_thumb_length)
            const travel = 600 - 32 - bar.thumb_length
            // Pressing far below the thumb does not move the content.
            mousePress(bar, 7, 500)
            compare(bar.stored_offset, 0)
            mouseMove(bar, 7, 550)
            fuzzyCompare(bar.stored_offset, -50 * 500 / travel, 1e-6)
            mouseMove(bar, 7, 10)
            compare(bar.stored_offset, 0)
            mouseRelease(bar, 7, 10)
            // The whole travel of the thumb spans the whole scroll range; beyond it the offset stays at the end.
            mousePress(bar, 7, 20)
            mouseMove(bar, 7, 20 + travel / 2)
            fuzzyCompare(bar.stored_offset, -250, 2)
            mouseMove(bar, 7, 599)
            compare(bar.stored_offset, -500)
            mouseRelease(bar, 7, 599)
        }

        function test_hover_widens_the_thumb_and_shows_the_arrows() {
            const bar = createVertical()
            const forward = findChild(bar, "forwardButton")
            const track = findChild(bar, "track")
            mouseMove(scene, 10, 10)
            verify(!bar.hovered)
            compare(forward.opacity, 0)
            compare(track.color, Qt.rgba(0, 0, 0, 0))
            mouseMove(bar, 7, 300)
            verify(bar.hovered)
            compare(forward.opacity, 1)
            compare(track.color, Qt.color("#f0f0f0"))
            tryCompare(bar, "thickness", 6, 1000)
            compare(findChild(bar, "thumb").x, 4)
            mouseMove(scene, 10, 10)
            tryCompare(bar, "thickness", 2, 1000)
        }

        function test_horizontal_bar_mirrors_the_vertical() {
            const bar = createBar({ x: 0, y: 586, vertical: false, maximum: 200, length: 386, visible_size: 400 })
            compare(bar.width, 386)
            compare(bar.height, 14)
            const forward = findChild(bar, "forwardButton")
            compare(forward.x, 376)
            compare(forward.width, 6)
            compare(forward.height, 8)
            mouseClick(forward, 3, 4)
            compare(bar.stored_offset, -10)
            mouseWheel(bar, 200, 7, -1000, 0)
            compare(bar.stored_offset, -200)
            // A purely vertical wheel is left to what lies below.
            mouseWheel(bar, 200, 7, 0, 120)
            compare(bar.stored_offset, -200)
        }
    }
}
