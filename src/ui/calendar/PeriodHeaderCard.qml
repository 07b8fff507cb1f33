import QtQuick
import QtQuick.Layouts
import Tellura

// The card above the calendar and the year table: a 3 px accent bar at the left edge, then the previous arrow,
// the caption of the period and the next arrow. 64 px high; it takes the width it is given.
Item {
    id: root

    property string caption: ""
    property color caption_color: Theme.textPrimary

    // The narrowest the card can be: bar, paddings, buttons, gaps and an ellipsis of the caption.
    readonly property real minimum_width: 3 + 20 + 88 + 16 + Math.min(ellipsis.advanceWidth, caption_text.implicitWidth)

    signal previous_requested()
    signal next_requested()

    implicitHeight: 64
    implicitWidth: minimum_width
    Layout.minimumHeight: 64
    Layout.maximumHeight: 64
    Layout.minimumWidth: minimum_width

    TextMetrics {
        id: ellipsis
        font: caption_text.font
        text: "…"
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
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder

        // The accent bar, cut to the card's rounded inside: only its part right of the 1 px border shows, and
        // its two ends follow the inner corners (a clip to a rounded outline would need a shader effect).
        Item {
            objectName: "accentBar"
            x: 1
            y: 1
            width: 2
            height: Math.max(0, card.height - 2)
            clip: true

            Rectangle {
                width: parent.width + 2 * Theme.cardRadius
                height: parent.height
                radius: Theme.cardRadius - 1
                color: Theme.accent
            }
        }

        Item {
            id: header_row
            x: 3
            width: Math.max(0, card.width - 3)
            height: card.height

            PeriodArrowButton {
                objectName: "previousButton"
                x: 10
                y: 10
                width: 44
                height: 44
                glyph: "‹"
                onClicked: root.previous_requested()
            }

            Item {
                objectName: "captionColumn"
                x: 62
                y: 10
                width: Math.max(0, header_row.width - 124)
                height: 44

                Text {
                    id: caption_text
                    objectName: "caption"
                    y: (parent.height - height) / 2
                    width: parent.width
                    text: root.caption
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                    color: root.caption_color
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            PeriodArrowButton {
                objectName: "nextButton"
                x: header_row.width - 54
                y: 10
                width: 44
                height: 44
                glyph: "›"
                onClicked: root.next_requested()
            }
        }
    }
}
