import QtQuick
import QtTest
import Tellura

TestCase {
    name: "MonthNames"

    function test_names_in_dutch() {
        const names = ["Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September",
                       "Oktober", "November", "December"]
        for (let i = 0; i < 12; ++i)
            compare(MonthNames.month_name(i), names[i], i)
    }

    function test_no_month_outside_the_year_data() {
        return [{ tag: "-1", index: -1 }, { tag: "12", index: 12 }, { tag: "1000", index: 1000 },
                { tag: "fraction", index: 2.5 }]
    }

    function test_no_month_outside_the_year(data) {
        compare(MonthNames.month_name(data.index), "")
    }
}
