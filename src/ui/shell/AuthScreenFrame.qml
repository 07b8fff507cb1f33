import QtQuick
import Tellura

// What the sign-in and two-factor screens share: the pastel background over the whole screen and a white
// card of the given height, 420 wide, centred (and not clamped: on a small window it reaches past both edges
// alike). The card's content goes in `content`, a column 352 wide with 34 px free above and on both sides.
Item {
    id: root

    property real card_height: 446
    property real spacing: 11
    default property alias content: column.data
    readonly property alias card: card

    GradientRect {
        objectName: "background"
        anchors.fill: parent
        angle: 135
        startColor: Theme.signInStart
        middleColor: Theme.signInMiddle
        middlePosition: 0.5
        endColor: Theme.signInEnd
    }

    ShadowRect {
        objectName: "card_shadow"
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        radius: 18
        offsetY: 10
        blur: 36
        color: Theme.withAlphaByte(Theme.black, 0x1f)
        hollow: true
    }

    Rectangle {
        id: card
        objectName: "card"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        width: 420
        height: root.card_height
        color: Theme.white
        border.width: 1
        border.color: Theme.separator
        radius: 18

        // Cells stack from the top at their own heights; a cell that is not visible takes no room and no
        // spacing. Whatever is left stays below the last cell.
        Column {
            id: column
            x: 34
            y: 34
            width: 352
            spacing: root.spacing
        }
    }
}
