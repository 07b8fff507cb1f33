pragma Singleton

import QtQml

// The width sharing of a row of stretching cells that all have the same stretch: every cell starts from its
// preferred width and the difference to the room the row has is shared out equally, added when there is
// room to spare and taken away when there is not, no cell going below its minimum (the others then give up
// the rest).
QtObject {
    // Returns the cells' widths for `available` (the row's width without its spacing).
    function share(preferred: list<real>, minimum: list<real>, available: real): list<real> {
        const count = preferred.length
        const widths = []
        const fixed = []
        for (let i = 0; i < count; ++i) {
            widths.push(preferred[i])
            fixed.push(false)
        }
        // Each round pins the cells that would fall below their minimum and shares again among the rest.
        for (let round = 0; round <= count; ++round) {
            let room = available
            let free = 0
            let preferredSum = 0
            for (let i = 0; i < count; ++i) {
                if (fixed[i]) {
                    room -= widths[i]
                } else {
                    ++free
                    preferredSum += preferred[i]
                }
            }
            if (free === 0)
                break
            const each = (room - preferredSum) / free
            let pinned = false
            for (let i = 0; i < count; ++i) {
                if (fixed[i])
                    continue
                widths[i] = preferred[i] + each
                if (widths[i] < minimum[i]) {
                    widths[i] = minimum[i]
                    fixed[i] = true
                    pinned = true
                }
            }
            if (!pinned)
                break
        }
        return widths
    }

    // The left edges of cells of those widths with `gap` between neighbours.
    function offsets(widths: list<real>, gap: real): list<real> {
        const result = []
        let x = 0
        for (const width of widths) {
            result.push(x)
            x += width + gap
        }
        return result
    }
}
