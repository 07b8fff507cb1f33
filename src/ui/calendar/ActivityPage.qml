pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The activity feed: the page title and one card with a row per item of the calendar state's activity_rows, or
// a short empty state while there are none. The list is not virtualised (the core asks for 100 items at
// most), so the card is as tall as its rows and the shell's content area does the scrolling.
Item {
    id: page

    required property CalendarState calendar

    readonly property int row_count: page.calendar.activity_rows.count
    readonly property real title_row_height: Math.max(18, title.implicitHeight)
    readonly property real card_content_height: row_count > 0 ? row_count * 62
                                                              : empty_state.implicitHeight
    property int row_generation: 0

    readonly property real minimum_width: {
        void row_generation
        let widest = page.row_count === 0 ? empty_state.minimum_width : 0
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i) as ActivityRow
            if (row)
                widest = Math.max(widest, row.implicitWidth)
        }
        return Math.max(26 + title.implicitWidth, widest + 16)
    }

    objectName: "ActivityPage"
    implicitHeight: title_row_height + 16 + 8 + card_content_height + 8
    Layout.minimumWidth: minimum_width

    Item {
        id: title_row
        objectName: "titleRow"
        width: page.width
        height: page.title_row_height

        TintedIcon {
            objectName: "icon"
            y: (title_row.height - height) / 2
            width: 18
            height: 18
            name: "clock-history"
            color: Theme.textSecondary
            Accessible.role: Accessible.Graphic
        }

        Text {
            id: title
            objectName: "title"
            x: 26
            width: Math.max(0, title_row.width - 26)
            height: title_row.height
            text: qsTr("Activiteiten")
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 20
            font.weight: Font.Bold
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    ShadowRect {
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 3
        color: Theme.cardShadow
    }

    Rectangle {
        id: card
        objectName: "card"
        y: title_row.height + 16
        width: page.width
        height: Math.max(0, page.height - y)
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        Column {
            id: row_column
            x: 8
            y: 8
            width: Math.max(0, card.width - 16)

            Repeater {
                id: rows
                model: page.calendar.activity_rows
                onItemAdded: page.row_generation++
                onItemRemoved: page.row_generation++

                delegate: ActivityRow {
                    objectName: "row" + index
                    width: row_column.width
                    height: 62
                }
            }

            // Only while the feed is empty; a hidden child takes no place in the column.
            ActivityEmptyState {
                id: empty_state
                objectName: "emptyState"
                width: row_column.width
                visible: page.row_count === 0
            }
        }
    }
}
