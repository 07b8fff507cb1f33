pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// A dashboard card that lists payments of the month: a header with a status icon, the title and the number
// of payments, then one transaction row per payment, or a line saying there are none. The card grows with
// its list; the page scrolls, not the card. Rows pass their requests up as the section's own signals.
Item {
    id: root

    property string section_title: ""
    property string empty_text: ""
    // A list model of TransactionRowData.
    property RowListModel rows: null
    // Fixed per instance: the header icon and the colour of the count badge.
    property url status_icon
    property color badge_color: Theme.accent

    signal edit_requested(real transaction_id)
    signal paid_toggle_requested(string occurrence_date, real transaction_id, bool paid)
    signal archive_requested(real transaction_id, bool archived)

    readonly property int _count: rows ? rows.count : 0

    // The stripe and the padding around the widest of the header, the empty line and the rows' fixed parts
    // (of the rows in view, the only ones with an item); the page host widens its viewport for it.
    readonly property real minimum_width: {
        // A row keeps 8 on either side of the content column.
        let widest = Math.max(header.minimum_width, rowColumn.widest_minimum - 16)
        const children = content.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "PaymentsEmptyState")
                widest = Math.max(widest, children[i].minimum_width)
        }
        return 3 + 8 + widest + 8
    }

    implicitWidth: minimum_width
    implicitHeight: 8 + content.implicitHeight + 8
    Layout.minimumWidth: minimum_width

    ShadowRect {
        anchors.fill: card
        color: Theme.cardShadow
        radius: Theme.cardRadius
        offsetY: 1
        blur: 3
        hollow: true
    }

    Rectangle {
        id: card
        objectName: "card"
        width: root.width
        height: root.height
        color: Theme.white
        radius: Theme.cardRadius
        border.width: 1
        border.color: Theme.cardBorder

        CardAccentStripe {
            anchors.fill: parent
            color: Theme.accent
        }

        Column {
            id: content
            objectName: "content"
            x: 3 + 8
            y: 8
            width: Math.max(0, card.width - 3 - 16)

            Item {
                id: header
                objectName: "PaymentsSectionHeader"
                readonly property real minimum_width: badge.x + badge.width + 14
                width: content.width
                height: Math.max(15, title.implicitHeight, 20) + 16

                TintedIcon {
                    objectName: "statusIcon"
                    x: 14
                    y: 10
                    width: 15
                    height: 15
                    source: root.status_icon
                    color: Theme.textSecondary
                    Accessible.role: Accessible.Graphic
                    Accessible.name: ""
                }

                Text {
                    id: title
                    objectName: "title"
                    x: 14 + 15 + 8
                    y: 10
                    height: header.height - 16
                    text: root.section_title
                    textFormat: Text.PlainText
                    wrapMode: Text.NoWrap
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }

                Rectangle {
                    id: badge
                    objectName: "PaymentsCountBadge"
                    x: title.x + title.implicitWidth + 8
                    y: 10
                    width: countText.implicitWidth + 14
                    height: 20
                    radius: 10
                    color: Theme.withAlpha(root.badge_color, 0.15)

                    Text {
                        id: countText
                        objectName: "count"
                        x: 7
                        height: 20
                        text: root._count.toString()
                        textFormat: Text.PlainText
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Theme.fontBadge
                        font.weight: Font.Bold
                        color: root.badge_color
                    }
                }
            }

            // The row column is the content width; each row keeps its own 8 px on either side. Only the rows
            // in view have an item, however many payments the month holds.
            VisibleRows {
                id: rowColumn
                objectName: "rowColumn"
                x: -8
                width: content.width + 16
                rows: root.rows
                delegate: TransactionRow {
                    required property var model
                    required property int row_index
                    objectName: "TransactionRow"
                    row: model ?? ({})
                    payment_style: true
                    onClicked: root.edit_requested(model.id)
                    onPay_clicked: root.paid_toggle_requested(model.date, model.id, !model.is_paid)
                    onArchive_clicked: archived => root.archive_requested(model.id, archived)
                }
            }

            Repeater {
                objectName: "emptySlot"
                model: root._count === 0 ? 1 : 0
                delegate: Item {
                    objectName: "PaymentsEmptyState"
                    readonly property real minimum_width: 18 + emptyText.implicitWidth + 18
                    width: content.width
                    implicitHeight: emptyText.implicitHeight + 36
                    height: implicitHeight

                    Text {
                        id: emptyText
                        objectName: "emptyText"
                        x: 18
                        y: 18
                        width: Math.max(0, content.width - 36)
                        text: root.empty_text
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        font.pixelSize: Theme.fontMessage
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
}
