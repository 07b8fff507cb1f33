import QtQuick
import Tellura

// One month of the bar chart: the income bar (left) and the expenses bar (right), 8 wide with a gap of 2
// around the column's centre line, standing on the bottom of the bar area, and the month's short name
// underneath. A bar is never lower than 2, so an empty month still shows two stubs.
Item {
    id: root

    required property int index
    required property string month_label
    required property real income_fraction
    required property real expense_fraction

    readonly property real label_width: label.implicitWidth
    readonly property real needed_height: label.implicitHeight + 4
    readonly property real bar_area_height: Math.max(0, height - 4 - label.implicitHeight)

    Item {
        objectName: "barArea"
        width: root.width
        height: root.bar_area_height

        Rectangle {
            objectName: "incomeBar"
            width: 8
            height: Math.max(root.bar_area_height * root.income_fraction, 2)
            x: root.width / 2 - 9
            y: root.bar_area_height - height
            radius: 2
            color: Theme.income
        }

        Rectangle {
            objectName: "expensesBar"
            width: 8
            height: Math.max(root.bar_area_height * root.expense_fraction, 2)
            x: root.width / 2 + 1
            y: root.bar_area_height - height
            radius: 2
            color: Theme.expense
        }
    }

    Text {
        id: label
        objectName: "monthLabel"
        y: root.bar_area_height + 4
        width: root.width
        text: root.month_label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 10
        color: Theme.textSecondary
    }
}
