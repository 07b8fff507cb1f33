import QtQuick
import QtTest
import Tellura

// The shared selector: its box, the choices by list, arrow keys and wheel, which the user hears of in order,
// and a replaced list that keeps the user's position inside it.
Item {
    id: scene
    width: 400
    height: 500

    // The user's side of the two-way position, and what it heard, in order.
    property int position: 1
    property var heard: []

    Flickable {
        id: page
        anchors.fill: parent
        contentHeight: 2000

        SelectBox {
            id: box
            x: 20
            y: 40
            width: 200
            model: ["5", "10", "25", "Alles"]
            current_index: scene.position
            onCurrent_index_edited: index => {
                scene.position = index
                scene.heard.push("index " + index)
            }
            onSelection_changed: text => scene.heard.push("text " + text)
        }
    }

    TestCase {
        name: "SelectBox"
        when: windowShown

        function init() {
            box.popup.close()
            box.enabled = true
            box.model = ["5", "10", "25", "Alles"]
            scene.position = 1
            page.contentY = 0
            optionsTakenIn()
            scene.heard = []
        }

        // Waits until the box has taken a replaced list in (it does so once the list's change is over).
        function optionsTakenIn() {
            tryVerify(() => !findChild(box, "followNewOptions").running, 5000, "the new options are taken in")
        }

        function part(name) {
            for (const child of box.children)
                if (child.objectName === name)
                    return child
            return null
        }

        function test_box_is_32_high_with_one_chevron_at_the_right() {
            compare(box.height, 32)
            compare(box.contentItem.x, 11)
            compare(box.contentItem.width, 200 - 42)
            compare(box.indicator.x, 200 - 23)
            compare(box.indicator.width, 12)
            compare(String(box.indicator.source), String(Theme.icon("chevron-down")))
            compare(box.displayText, "10")
        }

        function test_a_pick_in_the_list_reports_the_position_then_the_text_also_when_unchanged() {
            for (const round of [0, 1]) {
                mouseClick(box)
                tryCompare(box.popup, "opened", true)
                const list = box.popup.contentItem
                compare(list.count, 4)
                tryVerify(() => list.itemAtIndex(2) !== null)
                mouseClick(list.itemAtIndex(2))
                tryCompare(box.popup, "visible", false)
            }
            compare(scene.heard, ["index 2", "text 25", "index 2", "text 25"])
            compare(box.displayText, "25")
            compare(box.currentText, "25")
        }

        function test_arrow_keys_and_the_wheel_step_and_stop_at_the_ends() {
            box.forceActiveFocus()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(scene.position, 3)
            keyClick(Qt.Key_Up)
            compare(scene.heard, ["index 2", "text 25", "index 3", "text Alles", "index 2", "text 25"])

            scene.heard = []
            mouseWheel(box, 50, 16, 0, 120)    // up: the previous option
            mouseWheel(box, 50, 16, 0, 2)      // a touchpad's jitter: nothing
            mouseWheel(box, 50, 16, 0, 120)
            mouseWheel(box, 50, 16, 0, 120)    // already at the first: nothing
            compare(scene.heard, ["index 1", "text 10", "index 0", "text 5"])
            mouseWheel(box, 50, 16, 0, -120)   // down: the next option
            compare(scene.position, 1)
            compare(page.contentY, 0, "the page behind does not scroll")
        }

        function test_a_disabled_box_ignores_choices() {
            box.enabled = false
            mouseClick(box)
            mouseWheel(box, 50, 16, 0, -120)
            wait(0) // the events queued by the click and the wheel, if any, run; no time needs to pass
            verify(!box.popup.visible)
            compare(scene.heard, [])
        }

        function test_a_replaced_list_keeps_the_position_inside_it() {
            scene.position = 3
            box.model = ["a", "b"]
            tryCompare(scene, "position", 1)
            compare(box.displayText, "b")
            compare(box.currentIndex, 1)
            box.model = ["x", "y", "z"]
            optionsTakenIn()
            compare(scene.position, 1, "a position inside the new list stays")
            compare(box.displayText, "y")
            box.model = []
            tryCompare(scene, "position", 0)
            compare(box.displayText, "")
            compare(scene.heard, ["index 1", "index 0"])
        }
    }
}
