import QtQuick
import QtQuick.Layouts
import Tellura
import Tellura.App

// The dashboard's four summary cards in one row: income, expenses paid, expenses still due and what is left
// of the month. The amounts and figures are the core's; the section only chooses colours and detail lines.
Item {
    id: root

    required property DashboardState dashboard

    readonly property real _spacing: 16
    readonly property real _minimumCardWidth: 170
    readonly property var _cards: [income, spent, due, available]

    // Each card's width in the row. Every card has the same stretch, so room beyond the cards' own widths
    // is shared equally, and a row narrower than that takes width from the cards equally, none going below
    // the minimum; below four minimum cards the row runs past the section's right edge.
    readonly property var _widths: {
        const preferred = _cards.map(card => Math.max(_minimumCardWidth, card.implicitWidth))
        let room = width - 3 * _spacing
        const total = preferred.reduce((sum, w) => sum + w, 0)
        if (room >= total)
            return preferred.map(w => w + (room - total) / 4)
        // Shrink equally; a card that reaches the minimum stays there and the rest shrink further.
        let widths = preferred.slice()
        let free = [0, 1, 2, 3]
        let excess = total - Math.max(room, 4 * _minimumCardWidth)
        while (excess > 1e-9 && free.length > 0) {
            const share = excess / free.length
            const still = []
            for (const i of free) {
                const cut = Math.min(share, widths[i] - _minimumCardWidth)
                widths[i] -= cut
                excess -= cut
                if (widths[i] > _minimumCardWidth)
                    still.push(i)
            }
            free = still
        }
        return widths
    }

    // Four cards at their minimum and the three gaps; the page host widens its viewport for it.
    readonly property real minimum_width: 4 * _minimumCardWidth + 3 * _spacing

    implicitWidth: minimum_width
    implicitHeight: 124
    Layout.minimumWidth: minimum_width

    SummaryCard {
        id: income
        objectName: "incomeCard"
        x: 0
        width: root._widths[0]
        height: 124
        caption_text: qsTr("INKOMSTEN")
        value_text: root.dashboard.month_income_total_text
        stripe_color: Theme.accent
        accent_color: Theme.income
        icon_image: Theme.icon("arrow-up-circle-fill")
    }

    SummaryCard {
        id: spent
        objectName: "spentCard"
        x: income.x + income.width + root._spacing
        width: root._widths[1]
        height: 124
        caption_text: qsTr("UITGEGEVEN")
        value_text: root.dashboard.month_spent_total_text
        stripe_color: Theme.income
        accent_color: Theme.expense
        icon_image: Theme.icon("arrow-down-circle-fill")
    }

    SummaryCard {
        id: due
        objectName: "dueCard"
        x: spent.x + spent.width + root._spacing
        width: root._widths[2]
        height: 124
        caption_text: qsTr("TE BETALEN")
        value_text: root.dashboard.month_due_total_text
        detail_text: qsTr("{} betalingen").split("{}").join(root.dashboard.month_due_count.toString())
        stripe_color: Theme.warning
        accent_color: Theme.warning
        icon_image: Theme.icon("hourglass-split")
    }

    SummaryCard {
        id: available
        objectName: "availableCard"
        x: due.x + due.width + root._spacing
        width: root._widths[3]
        height: 124
        caption_text: qsTr("BESCHIKBAAR")
        value_text: root.dashboard.month_available_text
        detail_text: root.dashboard.month_has_income
                     ? qsTr("Spaarquote: {}%").split("{}")
                           .join(root.dashboard.month_savings_rate.toString())
                     : ""
        stripe_color: Theme.expense
        accent_color: root.dashboard.month_available_negative ? Theme.expense : Theme.accent
        icon_image: Theme.icon("wallet2")
    }
}
