pragma ComponentBehavior: Bound

import QtQuick
import Tellura

// One receipt: a 160 px preview (PDF mark, thumbnail or receipt icon), the title, the amount in red with
// the date and uploader at the right, and a round remove button over the preview's top-right corner. A
// filler card (transaction id 0) keeps its slot in the row but draws nothing and takes no pointer input.
Item {
    id: card
    objectName: "ReceiptCard"

    // The card's receipt_card value.
    property var receipt_data: null

    signal remove_requested()

    readonly property bool _real: receipt_data !== null && receipt_data !== undefined
                                  && receipt_data.transaction_id !== 0
    readonly property bool _hovered: hoverArea.containsMouse || removeArea.containsMouse

    // The title may shrink to an ellipsis; amount and meta line are never cut, so they set the minimum. A
    // filler has no texts: just the padding (an empty text may still measure a fraction of a pixel).
    readonly property real min_width: 24 + (_real ? amount.implicitWidth + meta.implicitWidth : 0)
    readonly property real pref_width: 24 + (_real ? Math.max(title.implicitWidth,
                                                              amount.implicitWidth + meta.implicitWidth) : 0)

    implicitWidth: pref_width
    implicitHeight: 240
    height: 240
    visible: _real

    ShadowRect {
        objectName: "hoverShadow"
        anchors.fill: body
        radius: 12
        offsetX: 0
        offsetY: card._hovered ? 4 : 0
        blur: card._hovered ? 12 : 0
        color: card._hovered ? Theme.withAlphaByte(Theme.black, 0x1f) : Theme.withAlphaByte(Theme.black, 0)
        hollow: true

        Behavior on offsetY {
            NumberAnimation { duration: 160; easing.type: Easing.Bezier; easing.bezierCurve: Theme.easeOutCurve }
        }
        Behavior on blur {
            NumberAnimation { duration: 160; easing.type: Easing.Bezier; easing.bezierCurve: Theme.easeOutCurve }
        }
        Behavior on color {
            ColorAnimation { duration: 160; easing.type: Easing.Bezier; easing.bezierCurve: Theme.easeOutCurve }
        }
    }

    Rectangle {
        id: body
        objectName: "body"
        anchors.fill: parent
        radius: 12
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        // Only tracks the pointer for the shadow; it takes no clicks.
        MouseArea {
            id: hoverArea
            objectName: "hoverArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        // Inside the 1 px border. The preview's top corners follow the card's (radius 12 less the border);
        // a plain clip is rectangular, so the fill is a taller rounded rectangle cut at 160 px.
        Item {
            objectName: "preview"
            x: 1
            y: 1
            width: body.width - 2
            height: 159
            clip: true

            Rectangle {
                width: parent.width
                height: 160 + 11
                radius: 11
                color: Theme.lightFill
            }

            // Exactly one of the three previews, each a repeater of zero or one, placed over the whole
            // preview area (card width × 160) from the card's top-left corner.
            Item {
                x: -1
                y: -1
                width: body.width
                height: 160

                Repeater {
                    model: card._real && card.receipt_data.is_pdf ? 1 : 0
                    delegate: ReceiptCardPreviewA {
                        width: body.width
                        height: 160
                    }
                }
                Repeater {
                    model: card._real && !card.receipt_data.is_pdf && card.receipt_data.has_picture ? 1 : 0
                    delegate: ReceiptCardPreviewB {
                        width: body.width
                        height: 160
                        picture: card.receipt_data.picture
                    }
                }
                Repeater {
                    model: card._real && !card.receipt_data.is_pdf && !card.receipt_data.has_picture ? 1 : 0
                    delegate: ReceiptCardPreviewC {
                        width: body.width
                        height: 160
                    }
                }
            }
        }

        Item {
            objectName: "textBlock"
            x: 12
            y: 160 + 12
            width: body.width - 24
            height: 80 - 24

            // Two rows of stretch 0: the height they leave is shared equally between them.
            readonly property real _spare: Math.max(0, height - 4 - title.implicitHeight - metaRow._natural_height)

            Text {
                id: title
                objectName: "title"
                x: 0
                y: 0
                width: parent.width
                height: implicitHeight + parent._spare / 2
                text: card._real ? card.receipt_data.title_text : ""
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                font.pixelSize: Theme.fontBody
                font.weight: Font.Medium
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Item {
                id: metaRow
                objectName: "metaRow"
                readonly property real _natural_height: Math.max(amount.implicitHeight, meta.implicitHeight)
                x: 0
                y: title.height + 4
                width: parent.width
                height: _natural_height + parent._spare / 2

                Text {
                    id: amount
                    objectName: "amount"
                    x: 0
                    width: Math.max(implicitWidth, metaRow.width - meta.implicitWidth)
                    height: metaRow.height
                    text: card._real ? card.receipt_data.amount_text : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.NoWrap
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                    color: Theme.expense
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Text {
                    id: meta
                    objectName: "meta"
                    x: amount.width
                    width: implicitWidth
                    height: metaRow.height
                    text: card._real ? card.receipt_data.meta_text : ""
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.NoWrap
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.fontSmall
                    font.weight: Font.Normal
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Rectangle {
            objectName: "removeButton"
            x: body.width - 36
            y: 8
            width: 28
            height: 28
            radius: 14
            color: removeArea.containsMouse ? Theme.expense : Theme.withAlphaByte(Theme.black, 0x66)

            Behavior on color {
                ColorAnimation { duration: Theme.hoverFadeDuration; easing.type: Easing.Linear }
            }

            MouseArea {
                id: removeArea
                objectName: "removeArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: card.remove_requested()
            }

            Text {
                objectName: "removeGlyph"
                x: (28 - implicitWidth) / 2
                y: (28 - implicitHeight) / 2
                text: "✕"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.fontMessage
                font.weight: Font.Normal
                color: Theme.white
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

}
