pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// One line of a transaction or payment list: a dot in the category colour, the description over the date and
// its badges, the amount, and the pay and archive buttons where they apply. The row changes nothing itself:
// it reports clicks and its host decides what to ask the core, reading the record at the moment of the click
// (a pay or archive action asks the window's row-action gate before it acts).
//
// The host gives it the width of its list column; the row keeps 8 px free on either side.
Item {
    id: root

    // The record shown: a TransactionRowData element of the host's list model.
    property var row: ({})
    // The dashboard's payments sections: unsigned amounts, no recurrence badge, no archive button.
    property bool payment_style: false
    // Shown in the list of archived entries: no pay button, and the archive button restores.
    property bool archived: false

    signal clicked()
    signal pay_clicked()
    signal archive_clicked(bool archived)

    readonly property bool _income: row?.is_income === true
    readonly property bool _showFrequency: !payment_style && (row?.recurrence_text ?? "") !== ""
    readonly property bool _showCostType: (row?.badge_text ?? "") !== ""
    readonly property bool _showReceipt: row?.has_receipt === true
    readonly property bool _showPay: !_income && !archived
    readonly property bool _showArchive: !payment_style

    // The width below which the row's fixed parts no longer fit: the description and the date line give way
    // down to nothing, the amount and the buttons keep their size.
    readonly property real minimum_width: 8 + 14 + 11 + 13 + 13 + rightColumn.width + 14 + 8

    implicitHeight: 60
    height: 60

    Rectangle {
        id: background
        objectName: "rowBackground"
        x: 8
        width: Math.max(0, root.width - 16)
        height: 60
        radius: 10
        color: hover.hovered ? Theme.withAlphaByte(Theme.black, 6) : Theme.withAlphaByte(Theme.black, 0)

        Behavior on color {
            ColorAnimation { duration: Theme.hoverFadeDuration; easing.type: Easing.Linear }
        }

        // Hover is watched by a handler so that it stays on over the buttons, which take the clicks there.
        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }

        MouseArea {
            objectName: "touchArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.clicked()
        }

        Rectangle {
            objectName: "dot"
            x: 14
            y: 24.5
            width: 11
            height: 11
            radius: 6
            color: root.row?.color ?? "transparent"
        }

        Item {
            id: leftColumn
            objectName: "leftColumn"
            x: 14 + 11 + 13
            width: Math.max(0, background.width - x - 13 - rightColumn.width - 14)
            height: 60

            readonly property real _blockHeight: description.implicitHeight + 3 + dateLine.height

            Text {
                id: description
                objectName: "description"
                y: Math.round((60 - leftColumn._blockHeight) / 2)
                width: leftColumn.width
                text: root.row?.description ?? ""
                textFormat: Text.PlainText
                // Left also when the description is written right to left.
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: root.row?.palette_color ?? Theme.textPrimary
            }

            Row {
                id: dateLine
                objectName: "dateLine"
                y: description.y + description.implicitHeight + 3
                width: leftColumn.width
                height: Math.max(dateText.implicitHeight,
                                 root._showFrequency || root._showCostType || root._showReceipt ? 18 : 0)
                spacing: 6
                clip: implicitWidth > width

                Text {
                    id: dateText
                    objectName: "date"
                    height: dateLine.height
                    text: root.row?.date_text ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.NoWrap
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                }

                Repeater {
                    objectName: "frequencySlot"
                    model: root._showFrequency ? 1 : 0
                    delegate: FrequencyLabel {
                        objectName: "FrequencyLabel"
                        row: root.row
                    }
                }

                Repeater {
                    objectName: "costTypeSlot"
                    model: root._showCostType ? 1 : 0
                    delegate: CostTypeBadge {
                        objectName: "CostTypeBadge"
                        row: root.row
                    }
                }

                Repeater {
                    objectName: "receiptSlot"
                    model: root._showReceipt ? 1 : 0
                    delegate: TransactionReceiptBadge {
                        objectName: "TransactionReceiptBadge"
                    }
                }
            }
        }

        Row {
            id: rightColumn
            objectName: "rightColumn"
            x: background.width - 14 - width
            height: 60
            spacing: 10

            Text {
                objectName: "amount"
                height: 60
                text: root.payment_style ? (root.row?.amount_text ?? "")
                                         : (root._income ? "+" : "−") + (root.row?.amount_text ?? "")
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.fontBody
                font.weight: root.payment_style ? Font.DemiBold : Font.Bold
                color: root._income ? Theme.income : (root.payment_style ? Theme.textPrimary : Theme.expense)
            }

            Repeater {
                objectName: "paySlot"
                model: root._showPay ? 1 : 0
                delegate: PayRestoreButton {
                    objectName: "PayRestoreButton"
                    y: 15
                    paid: root.row?.is_paid === true
                    onClicked: root.pay_clicked()
                }
            }

            Repeater {
                objectName: "archiveSlot"
                model: root._showArchive ? 1 : 0
                delegate: ArchiveRestoreButton {
                    objectName: "ArchiveRestoreButton"
                    y: 15
                    archived: root.archived
                    onClicked: root.archive_clicked(!root.archived)
                }
            }
        }

        Rectangle {
            objectName: "separator"
            y: 59
            width: background.width
            height: 1
            color: Theme.withAlphaByte(Theme.black, 10)
        }
    }
}
