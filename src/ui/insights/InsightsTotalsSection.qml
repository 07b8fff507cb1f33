pragma ComponentBehavior: Bound

import QtQuick
import Tellura
import Tellura.App

// The year's four totals (income, expenses, saved, net) as one row of totals cards, each with the line
// that puts its number in context: the change against the previous year, the savings rate or the average
// net per month.
Item {
    id: root

    required property InsightsState insights
    readonly property real card_minimum_width: 170
    readonly property real spacing: 16

    readonly property string income_detail: insights.insights_income_change_text === "" ? ""
        : Placeholders.fill(qsTr("{}% vs {}"), [insights.insights_income_change_text, insights.insights_previous_year_text])
    readonly property string expenses_detail: insights.insights_expenses_change_text === "" ? ""
        : Placeholders.fill(qsTr("{}% vs {}"), [insights.insights_expenses_change_text, insights.insights_previous_year_text])
    readonly property string saved_detail: insights.insights_savings_rate === 0 ? ""
        : Placeholders.fill(qsTr("{}% Spaarquote"), [String(insights.insights_savings_rate)])
    readonly property string net_detail: Placeholders.fill(qsTr("gem. {} / maand"), [insights.insights_average_net_text])

    readonly property list<real> _preferred: [incomeCard.implicitWidth, expensesCard.implicitWidth,
        savedCard.implicitWidth, netCard.implicitWidth]
    readonly property list<real> _widths: RowShare.share(_preferred, [170, 170, 170, 170],
                                                         width - 3 * spacing)

    implicitWidth: Math.max(incomeCard.implicitWidth, card_minimum_width)
                   + Math.max(expensesCard.implicitWidth, card_minimum_width)
                   + Math.max(savedCard.implicitWidth, card_minimum_width)
                   + Math.max(netCard.implicitWidth, card_minimum_width) + 3 * spacing
    implicitHeight: 124
    // Four cards of at least 170 and three gaps.
    property real minimum_width: 4 * card_minimum_width + 3 * spacing

    TotalsCard {
        id: incomeCard
        objectName: "incomeCard"
        x: 0
        width: root._widths[0]
        height: 124
        caption: qsTr("Totale Inkomsten")
        value: root.insights.insights_income_total_text
        detail: root.income_detail
        accent: Theme.accent
        icon: Theme.icon("arrow-down-circle-fill")
        icon_color: Theme.income
    }

    TotalsCard {
        id: expensesCard
        objectName: "expensesCard"
        x: incomeCard.x + incomeCard.width + root.spacing
        width: root._widths[1]
        height: 124
        caption: qsTr("Totale Uitgaven")
        value: root.insights.insights_expenses_total_text
        detail: root.expenses_detail
        accent: Theme.income
        icon: Theme.icon("arrow-up-circle-fill")
        icon_color: Theme.expense
    }

    TotalsCard {
        id: savedCard
        objectName: "savedCard"
        x: expensesCard.x + expensesCard.width + root.spacing
        width: root._widths[2]
        height: 124
        caption: qsTr("Totaal Gespaard")
        value: root.insights.insights_saved_total_text
        detail: root.saved_detail
        accent: Theme.warning
        icon: Theme.icon("piggy-bank-fill")
        icon_color: Theme.accent
    }

    TotalsCard {
        id: netCard
        objectName: "netCard"
        x: savedCard.x + savedCard.width + root.spacing
        width: root._widths[3]
        height: 124
        caption: qsTr("Netto Balans")
        value: root.insights.insights_net_total_text
        detail: root.net_detail
        accent: Theme.expense
        icon: Theme.icon("wallet2")
        icon_color: root.insights.insights_net_negative ? Theme.expense : Theme.income
    }
}
