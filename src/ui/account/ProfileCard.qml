import QtQuick
import QtQuick.Layouts
import Tellura

// A white card of the account page: radius 16 over a faint shadow, its entries stacked 12 apart with 16 px
// all round, each as wide as the card less 32. The card is as tall as its entries.
Item {
    id: root

    // The entries; give them Layout.fillWidth (or a fixed width) and their heights.
    default property alias content: stack.data

    // The widest entry at its least width, inside the 16 px padding: one-line texts and rows keep their own
    // width, wrapped texts give way.
    readonly property real minimum_width: {
        let widest = 0
        const entries = stack.children
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            if (!entry.visible || (entry instanceof Text && entry.wrapMode !== Text.NoWrap))
                continue
            widest = Math.max(widest, entry.minimum_width !== undefined ? entry.minimum_width : entry.implicitWidth)
        }
        return 32 + widest
    }

    implicitHeight: stack.implicitHeight + 32
    Layout.minimumWidth: minimum_width
    Layout.preferredHeight: implicitHeight
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    ShadowRect {
        anchors.fill: card
        radius: Theme.cardRadius
        offsetY: 1
        blur: 2
        color: Theme.cardShadowStrong
        hollow: true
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
