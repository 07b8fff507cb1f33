pragma ComponentBehavior: Bound

import QtQuick
import Tellura
import Tellura.App

// The year's expenses per category, largest first, each with a bar measured against the largest one.
Item {
    id: root

    required property InsightsState insights

    implicitWidth: 32 + Math.max(title.implicitWidth, _row_widths().preferred)
    implicitHeight: 16 + stack.implicitHeight + 16
    property real minimum_width: 32 + _row_widths().minimum

    function _row_widths(): var {
        let minimum = 0
        let preferred = 0
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i) as CategoryBreakdownRow
            if (row) {
                minimum = Math.max(minimum, row.minimum_width)
                preferred = Math.max(preferred, row.implicitWidth)
            }
        }
        return { minimum: minimum, preferred: preferred }
    }

    ShadowRect {
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 2
        color: Theme.cardShadowStrong
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        Column {
            id: stack
            x: 16
            y: 16
            width: Math.max(0, root.width - 32)
            spacing: 12

            Text {
                id: title
                objectName: "title"
                width: parent.width
                text: qsTr("Uitgaven per categorie")
                clip: true
                font.pixelSize: 15
                font.weight: Font.Bold
                color: Theme.textPrimary
            }

            Repeater {
                id: rows
                model: root.insights.category_breakdown
                delegate: CategoryBreakdownRow {
                    width: stack.width
                }
            }
        }
    }
}
