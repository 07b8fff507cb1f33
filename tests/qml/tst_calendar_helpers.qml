import QtQuick
import QtTest
import Tellura

TestCase {
    name: "CalendarHelpers"

    function test_width_share_data() {
        return [
            { tag: "room left over goes in equal parts", preferred: [20, 40, 20], minimum: [10, 10, 10],
              available: 110, widths: [30, 50, 30] },
            { tag: "exact fit keeps the preferred widths", preferred: [20, 40, 20], minimum: [10, 10, 10],
              available: 80, widths: [20, 40, 20] },
            { tag: "a shortfall is taken in equal parts", preferred: [20, 40, 20], minimum: [10, 10, 10],
              available: 65, widths: [15, 35, 15] },
            { tag: "a cell at its minimum passes the rest on", preferred: [12, 40, 20], minimum: [10, 10, 10],
              available: 50, widths: [10, 30, 10] },
            { tag: "never below the minimums", preferred: [20, 40, 20], minimum: [10, 10, 10],
              available: 12, widths: [10, 10, 10] },
            { tag: "no cells", preferred: [], minimum: [], available: 100, widths: [] }
        ]
    }

    function test_width_share(data) {
        const widths = RowShare.share(data.preferred, data.minimum, data.available)
        compare(widths.length, data.widths.length)
        for (let i = 0; i < widths.length; ++i)
            fuzzyCompare(widths[i], data.widths[i], 1e-9, "cell " + i)
    }

    function test_offsets_leave_the_gaps() {
        compare(RowShare.offsets([30, 50, 30], 6), [0, 36, 92])
    }
}
