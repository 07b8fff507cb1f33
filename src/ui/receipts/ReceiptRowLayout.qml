pragma Singleton

import QtQuick

// The width sharing of a row of receipt cards, kept apart from the row so that it can be checked alone.
// Every card arrives as { min, pref }: its minimum width and its natural (preferred) width.
QtObject {
    // The widths of the cards in a row `row_width` wide: each starts at its preferred width (within its
    // minimum and `max_width`); spare width is shared equally among the cards still below `max_width`, and
    // missing width is taken equally from the cards still above their minimum.
    function card_widths(row_width: real, spacing: real, max_width: real, sizes: var): var {
        const count = sizes.length
        if (count === 0)
            return []
        const widths = []
        const lows = []
        const highs = []
        for (let i = 0; i < count; ++i) {
            const low = sizes[i].min
            const high = Math.max(low, max_width)
            lows.push(low)
            highs.push(high)
            widths.push(Math.min(Math.max(sizes[i].pref, low), high))
        }
        const available = row_width - spacing * (count - 1)
        let used = 0
        for (const w of widths)
            used += w
        let rest = available - used
        // Water filling: share what is left (or missing) equally among the cards that can still move,
        // and repeat with the remainder when some card reached its bound.
        for (let round = 0; round < count && Math.abs(rest) > 1e-9; ++round) {
            const movable = []
            for (let i = 0; i < count; ++i) {
                if (rest > 0 ? widths[i] < highs[i] : widths[i] > lows[i])
                    movable.push(i)
            }
            if (movable.length === 0)
                break
            const share = rest / movable.length
            for (const i of movable) {
                const target = Math.min(Math.max(widths[i] + share, lows[i]), highs[i])
                rest -= target - widths[i]
                widths[i] = target
            }
        }
        return widths
    }

    // The x of card `index`: the widths before it and their gaps.
    function offset(widths: var, index: int, spacing: real): real {
        let x = 0
        for (let i = 0; i < index && i < widths.length; ++i)
            x += widths[i] + spacing
        return x
    }

    // The row's width when every card has its minimum ("min") or preferred ("pref") width.
    function total(sizes: var, which: string, max_width: real, spacing: real): real {
        if (sizes.length === 0)
            return 0
        let sum = spacing * (sizes.length - 1)
        for (const size of sizes)
            sum += which === "min" ? size.min : Math.min(Math.max(size.pref, size.min), Math.max(size.min, max_width))
        return sum
    }
}
