pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tellura

// One row of the receipts grid: the three cards of one receipt group, 16 px apart and 240 px high. Each
// card grows from its preferred width up to 340 px, sharing the spare width equally; what is left beyond
// three full cards stays empty at the right. In a row too narrow for the preferred widths the cards give up
// width equally, never below their minimum widths (then the row runs past its right edge).
Item {
    id: group
    objectName: "ReceiptGroup"

    // The group's three cards (receipt_card values); fillers have transaction id 0.
    required property var cards

    signal remove_requested(double transaction_id)

    readonly property real _spacing: 16
    readonly property real _max_card_width: 340
    // Bumped when the repeater creates or removes a card, so the layout below reads the new set of cards.
    property int _card_revision: 0

    // The cards' { min, pref } widths, read afresh by each binding below, so every binding depends on the
    // cards' own measurements.
    function _card_sizes(): var {
        void group._card_revision
        const sizes = []
        for (let i = 0; i < cardRepeater.count; ++i) {
            const card = cardRepeater.itemAt(i) as ReceiptCard
            if (card)
                sizes.push({ min: card.min_width, pref: card.pref_width })
        }
        return sizes
    }

    readonly property var _widths: ReceiptRowLayout.card_widths(width, _spacing, _max_card_width, _card_sizes())

    implicitWidth: ReceiptRowLayout.total(_card_sizes(), "pref", _max_card_width, _spacing)
    implicitHeight: 240
    Layout.minimumWidth: ReceiptRowLayout.total(_card_sizes(), "min", _max_card_width, _spacing)
    Layout.minimumHeight: 240
    Layout.maximumHeight: 240

    Repeater {
        id: cardRepeater
        model: group.cards
        onItemAdded: group._card_revision++
        onItemRemoved: group._card_revision++

        delegate: ReceiptCard {
            required property int index
            required property var modelData

            receipt_data: modelData
            x: ReceiptRowLayout.offset(group._widths, index, group._spacing)
            y: 0
            width: index < group._widths.length ? group._widths[index] : 0
            onRemove_requested: group.remove_requested(modelData.transaction_id)
        }
    }
}
