pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// One item of the activity feed: a dot in the item's tone, the title with an optional detail line under it,
// and at the right end when and by whom; a hairline at the bottom. 62 px high, display only.
Item {
    id: root

    // The row as the core built it: title_text, detail_text, byline_text and accent_color.
    property var activity: null

    readonly property string title_text: activity ? activity.title_text : ""
    readonly property string detail_text: activity ? activity.detail_text : ""
    readonly property string byline_text: activity ? activity.byline_text : ""
    readonly property color accent_color: activity ? activity.accent_color : "transparent"

    readonly property real minimum_width: 14 + 9 + 12 + Math.min(ellipsis.advanceWidth, title.implicitWidth) + 12
                                          + byline.implicitWidth + 14

    implicitHeight: 62

    TextMetrics {
        id: ellipsis
        font: title.font
        text: "…"
    }

    Rectangle {
        objectName: "dot"
        x: 14
        y: (root.height - height) / 2
        width: 9
        height: 9
        radius: 5
        color: root.accent_color
    }

    Item {
        id: text_column
        objectName: "textColumn"
        x: 35
        width: Math.max(0, root.width - 61 - byline.width)
        height: root.height

        Column {
            y: (text_column.height - height) / 2
            width: text_column.width
            spacing: 2

            Text {
                id: title
                objectName: "title"
                width: parent.width
                text: root.title_text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            // Shown only when the item has a detail; a hidden line takes no place, so the title centres alone.
            ActivityDetailLine {
                objectName: "detailSlot"
                width: parent.width
                visible: root.detail_text !== ""
                detail_text: root.detail_text
            }
        }
    }

    Text {
        id: byline
        objectName: "byline"
        x: root.width - 14 - width
        width: implicitWidth
        height: root.height
        text: root.byline_text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 11
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Rectangle {
        objectName: "divider"
        y: root.height - 1
        width: root.width
        height: 1
        color: Theme.withAlphaByte(Theme.black, 0x0a)
    }
}
