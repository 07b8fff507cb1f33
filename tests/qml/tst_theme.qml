import QtQuick
import QtTest
import Tellura

TestCase {
    name: "Theme"

    function test_alpha_fraction_rounds_half_down_data() {
        return [
            { tag: "0.1", fraction: 0.1, alpha: 25 },
            { tag: "0.12", fraction: 0.12, alpha: 31 },
            { tag: "0.5", fraction: 0.5, alpha: 127 },
            { tag: "0.3", fraction: 0.3, alpha: 76 },
            { tag: "1", fraction: 1, alpha: 255 },
            { tag: "0", fraction: 0, alpha: 0 }
        ]
    }

    function test_alpha_fraction_rounds_half_down(data) {
        const tinted = Theme.withAlpha(Theme.accent, data.fraction)
        compare(Math.round(tinted.a * 255), data.alpha)
        compare(Math.round(tinted.r * 255), 0x00)
        compare(Math.round(tinted.g * 255), 0xb2)
        compare(Math.round(tinted.b * 255), 0xb8)
    }

    function test_alpha_byte_is_set_not_multiplied() {
        const half = Theme.withAlphaByte(Theme.withAlpha(Theme.expense, 0.5), 77)
        compare(Math.round(half.a * 255), 77)
        compare(Theme.withAlphaByte(Theme.accent, 77), Theme.primaryGlow)
    }

    function test_icon_url_points_into_the_module() {
        compare(String(Theme.icon("receipt")), "qrc:/qt/qml/Tellura/icons/receipt.svg")
    }
}
