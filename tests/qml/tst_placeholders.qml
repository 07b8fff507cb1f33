import QtQuick
import QtTest
import Tellura.App

// The window fills its translated patterns as the core fills its runtime texts.
TestCase {
    name: "Placeholders"

    function test_fill_data() {
        return [
            { tag: "one value", pattern: "Inleggen in {}", values: ["Vakantie"], filled: "Inleggen in Vakantie" },
            { tag: "in order", pattern: "{}% vs {}", values: ["+12,5", "2024"], filled: "+12,5% vs 2024" },
            { tag: "dollar signs stay", pattern: "Opnemen van {}", values: ["$& $1 $$"],
              filled: "Opnemen van $& $1 $$" },
            { tag: "a value's own braces stay", pattern: "{} en {}", values: ["{}", "b"], filled: "{} en b" },
            { tag: "surplus values dropped", pattern: "gem. {} / maand", values: ["€ 100", "x"],
              filled: "gem. € 100 / maand" },
            { tag: "surplus placeholders stay", pattern: "{}% vs {}", values: ["3"], filled: "3% vs {}" },
            { tag: "no values", pattern: "{} netto", values: [], filled: "{} netto" },
            { tag: "wide text", pattern: "存入 {}", values: ["假期 🏖"], filled: "存入 假期 🏖" },
        ]
    }

    function test_fill(data) {
        compare(Placeholders.fill(data.pattern, data.values), data.filled)
    }
}
