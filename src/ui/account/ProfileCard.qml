import QtQuick
import QtQuick.Layouts
import Tellura

// A white card of the account page: radius 16 over a faint shadow, its entries stacked 12 apart with 16 px
// all round, each as wide as the card less 32. The card is as tall as its entries.
Item {
    id: root

    // The entries; give them Layout.fillWidth (or a fixed width) and their heights.
    default property alias content: stack.data

    implicitHeight: stack.implicitHeight + 32
    Layout.preferredHeight: implicitHeight
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    ShadowRect {
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 2
        color: Theme.cardShadowStrong
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.white
        border.width: 1
        border.color: Theme.cardBorder
    }

    ColumnLayout {
        id: stack
        x: 16
        y: 16
        width: root.width - 32
        spacing: 12
    }
}
