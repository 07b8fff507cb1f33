import QtQuick
import QtTest
import Tellura

TestCase {
    name: "ReceiptRowLayout"

    function sizes(list) {
        return list.map(pair => ({ min: pair[0], pref: pair[1] }))
    }

    function test_card_widths_data() {
        return [
            { tag: "wide row: all at 340, the rest left empty", row: 1600,
              cards: [[24, 200], [24, 24], [24, 24]], widths: [340, 340, 340] },
            { tag: "spare shared equally from the preferred widths", row: 700,
              cards: [[100, 200], [100, 200], [24, 24]], widths: [200 + 244 / 3, 200 + 244 / 3, 24 + 244 / 3] },
            { tag: "cards at 340 stop growing, the rest goes on", row: 952,
              cards: [[100, 200], [100, 200], [24, 24]], widths: [340, 340, 240] },
            { tag: "a card that reached 340 leaves the rest to the others", row: 1000,
              cards: [[24, 330], [24, 24], [24, 24]], widths: [340, (968 - 340) / 2, (968 - 340) / 2] },
            { tag: "too narrow: equal give-up down to the minimum", row: 500,
              cards: [[300, 320], [100, 200], [24, 24]], widths: [300, 144, 24] },
            { tag: "narrower than the minimums: the row overflows", row: 300,
              cards: [[200, 250], [150, 200], [24, 24]], widths: [200, 150, 24] },
            { tag: "minimum above 340 wins", row: 1600,
              cards: [[400, 420], [24, 24], [24, 24]], widths: [400, 340, 340] }
        ]
    }

    function test_card_widths(data) {
        const widths = ReceiptRowLayout.card_widths(data.row, 16, 340, sizes(data.cards))
        compare(widths.length, data.widths.length)
        for (let i = 0; i < widths.length; ++i)
            fuzzyCompare(widths[i], data.widths[i], 0.001, "card " + i)
    }

    function test_offsets_and_totals() {
        const widths = [100, 200, 50]
        compare(ReceiptRowLayout.offset(widths, 0, 16), 0)
        compare(ReceiptRowLayout.offset(widths, 2, 16), 332)
        const s = sizes([[30, 400], [24, 50], [24, 24]])
        compare(ReceiptRowLayout.total(s, "min", 340, 16), 30 + 24 + 24 + 32)
        compare(ReceiptRowLayout.total(s, "pref", 340, 16), 340 + 50 + 24 + 32)
        compare(ReceiptRowLayout.card_widths(800, 16, 340, []).length, 0)
    }
}
