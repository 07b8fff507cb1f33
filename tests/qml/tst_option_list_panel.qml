import QtQuick
import QtTest
import Tellura

Item {
    id: scene
    width: 400
    height: 600

    // Stands where the picker button stands in a shell of 600 height.
    Rectangle {
        id: anchorButton
        x: 49
        y: 553
        width: 171
        height: 36

        MouseArea {
            id: anchorArea
            anchors.fill: parent
        }
    }

    MouseArea {
        id: beneath
        x: 250
        y: 0
        width: 150
        height: 600
    }

    SignalSpy {
        id: beneathSpy
        target: beneath
        signalName: "pressed"
    }

    SignalSpy {
        id: chosenSpy
        signalName: "chosen"
    }

    Component {
        id: panelComponent

        OptionListPanel {
            model: ["Nederlands", "English", "Deutsch", "Français", "中文"]
        }
    }

    TestCase {
        name: "OptionListPanel"
        when: windowShown

        function openPanel(current) {
            const panel = createTemporaryObject(panelComponent, anchorButton, { current_index: current })
            verify(panel !== null)
            panel.open()
            tryCompare(panel, "opened", true)
            return panel
        }

        function test_stands_above_the_button_as_wide_as_it() {
            const panel = openPanel(0)
            compare(panel.width, 171)
            compare(panel.height, 180)
            compare(panel.x, 0)
            compare(panel.y, -184)
            const row = findChild(panel.contentItem, "OptionRow2")
            compare(row.mapToItem(panel.contentItem.parent, 0, 0), Qt.point(5, 5 + 68))
            compare(row.width, 161)
            compare(row.height, 34)
        }

        function test_current_row_is_marked() {
            const panel = openPanel(3)
            for (let i = 0; i < 5; ++i) {
                const row = findChild(panel.contentItem, "OptionRow" + i)
                const label = findChild(row, "label")
                const mark = findChild(row, "OptionRowCheckMark")
                compare(row.current, i === 3)
                compare(mark !== null, i === 3)
                compare(label.font.weight, i === 3 ? Font.DemiBold : Font.Normal)
                compare(label.color, i === 3 ? Qt.color("#00b2b8") : Qt.color("#1a1d1f"))
                compare(findChild(row, "rowBox").color,
                        i === 3 ? Theme.withAlpha(Theme.accent, 0.06) : Qt.rgba(0, 0, 0, 0))
            }
            const current = findChild(panel.contentItem, "OptionRow3")
            const mark = findChild(current, "OptionRowCheckMark")
            compare(mark.x + mark.width, current.width - 10)
            compare(findChild(current, "label").width + 10 + 6, mark.x)
            mouseMove(current, 40, 17)
            compare(findChild(current, "rowBox").color, Theme.withAlpha(Theme.accent, 0.1))
            panel.current_index = 7
            compare(findChild(current, "OptionRowCheckMark"), null)
        }

        function test_row_click_reports_its_index() {
            const panel = openPanel(0)
            chosenSpy.clear()
            chosenSpy.target = panel
            const spy = chosenSpy
            mouseClick(findChild(panel.contentItem, "OptionRow4"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 4)
            verify(panel.opened)
        }

        function test_press_in_the_margin_keeps_it_open() {
            const panel = openPanel(0)
            mouseClick(panel.contentItem.parent, 2, 2)
            verify(panel.opened)
        }

        function test_outside_press_closes_and_reaches_nothing() {
            const panel = openPanel(0)
            beneathSpy.clear()
            mousePress(beneath, 50, 300)
            tryCompare(panel, "opened", false)
            mouseRelease(beneath, 50, 300)
            compare(beneathSpy.count, 0)
        }

        function test_escape_closes() {
            const panel = openPanel(0)
            keyClick(Qt.Key_Escape)
            tryCompare(panel, "opened", false)
        }
    }
}
