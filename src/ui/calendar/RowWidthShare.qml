pragma Singleton

import QtQml

// How the calendar's rows of seven share their width: every cell starts at its preferred width; width left
// over goes to the cells in equal parts, and width missing is taken from them in equal parts, no cell going
// below its minimum. (The layouts of the toolkit grow the narrow cells first instead, which would make the
// columns of the weekday header and of the weeks drift apart.)
QtObject {
    function widths(preferred: var, minimum: var, available: real): var {
        const count = preferred.length
        const result = preferred.slice()
        if (count === 0)
            return result
        let missing = -available
        for (let i = 0; i < count; ++i)
            missing += preferred[i]
        if (missing <= 0) {
            for (let i = 0; i < count; ++i)
                result[i] += -missing / count
            return result
        }
        let open = []
        for (let i = 0; i < count; ++i)
            open.push(i)
        while (missing > 1e-9 && open.length > 0) {
            const share = missing / open.length
            const capped = open.filter(i => result[i] - minimum[i] < share)
            if (capped.length === 0) {
                for (const i of open)
                    result[i] -= share
                break
            }
            for (const i of capped) {
                missing -= Math.max(0, result[i] - minimum[i])
                result[i] = Math.min(result[i], minimum[i])
            }
            open = open.filter(i => !capped.includes(i))
        }
        return result
    }

    // The left edges of cells of those widths with `gap` between neighbours.
    function offsets(widths: var, gap: real): var {
        const result = []
        let x = 0
        for (const width of widths) {
            result.push(x)
            x += width + gap
        }
        return result
    }
}
