/*
 * Sorts one month's entries into income, paid expenses and due expenses, and derives the
 * dashboard's totals, texts and lists from them in a single pass. Each expense goes into the full
 * expense list and into either the paid or the due list. The lists hold copies, so sorting them
 * leaves the response untouched. The savings rate is computed last, from the raw totals and not
 * from their formatted texts.
 */
#include "app/viewmodels/dashboard_month.hpp"

#include "app/viewmodels/transaction_row.hpp"
#include "core/format/decimal.hpp"
#include "core/format/money.hpp"
#include "core/format/transaction_rules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tellura::app {

namespace {

// Service amounts are summed without ever reaching infinity: an absurd amount pins the total at the largest
// finite value instead of turning every card into "€ 0,00". An amount that is no number counts as none.
double saturating_add(double total, double amount)
{
    if (!std::isfinite(amount))
        return total;
    const double sum = total + amount;
    // Both operands are expected to be finite, so a sum that is not has overflowed, and its sign
    // tells which end to pin it to.
    if (std::isfinite(sum))
        return sum;
    constexpr double kMax = std::numeric_limits<double>::max();
    return sum > 0 ? kMax : -kMax;
}

QString money(double amount)
{
    return QString::fromStdString(format_amount(amount));
}

} // namespace

DashboardHeader build_dashboard_header(const YearMonth& shown, const CivilDate& today)
{
    DashboardHeader header;
    header.month_index = int(shown.month) - 1;
    header.year_text = QString::fromStdString(integer_text(shown.year));
    header.is_current_month = shown.year == today.year && shown.month == today.month;
    return header;
}

std::string dashboard_period_text(const TransactionListResponse& month)
{
    // A start on day 1 is the calendar month itself, so the text begins at day 2.
    if (!month.custom_day || *month.custom_day < 2)
        return {};
    if (!month.start || month.start->empty() || !month.end || month.end->empty())
        return {};
    return format_short_date(*month.start) + " – " + format_short_date(*month.end);
}

std::int32_t savings_rate_percent(double income, double available)
{
    // Written as a negation so that NaN is caught together with 0 and negative income.
    if (!(income > 0))
        return 0;
    // With an income of 2000 and 500 available this gives 25.
    const double rate = std::round(available / income * 100.0);
    if (std::isnan(rate))
        return 0;
    // The limits are applied before the cast, because converting a double outside the 32-bit range
    // is undefined. Income 1 with -500 available gives -50000 and ends at -999.
    if (rate > 999)
        return 999;
    if (rate < -999)
        return -999;
    return std::int32_t(rate);
}

DashboardMonthView build_dashboard_month_view(const TransactionListResponse& month)
{
    double income = 0;
    double paid = 0;
    double due = 0;
    std::vector<TransactionDto> due_entries;
    std::vector<TransactionDto> paid_entries;
    std::vector<TransactionDto> expenses;
    std::vector<TransactionDto> incomes;
    for (const TransactionDto& record : month.transactions) {
        // Income leaves the loop here, so its paid mark plays no part in the totals.
        if (is_income(record.type)) {
            income = saturating_add(income, record.amount);
            incomes.push_back(record);
            continue;
        }
        expenses.push_back(record);
        if (record.paid == 1) {
            paid = saturating_add(paid, record.amount);
            paid_entries.push_back(record);
        } else {
            due = saturating_add(due, record.amount);
            due_entries.push_back(record);
        }
    }
    // Due payments are taken off as well as paid ones: 2000 income, 1200 paid and 300 due leave
    // 500. Subtracting by adding negatives keeps the overflow guard in force.
    const double available = saturating_add(saturating_add(income, -paid), -due);

    sort_by_display_date(due_entries);
    sort_by_display_date(paid_entries);
    sort_by_display_date_descending(expenses);
    sort_by_display_date_descending(incomes);

    DashboardMonthView view;
    view.period_text = QString::fromStdString(dashboard_period_text(month));
    view.income_total_text = money(income);
    view.spent_total_text = money(paid);
    view.due_total_text = money(due);
    view.available_text = money(available);
    constexpr std::size_t kMaxCount = std::size_t(std::numeric_limits<int>::max());
    // The count is capped before narrowing, so a huge list cannot wrap to a negative number.
    view.due_count = int(std::min(due_entries.size(), kMaxCount));
    view.savings_rate = savings_rate_percent(income, available);
    view.has_income = income > 0;
    view.available_negative = available < 0;
    view.due_payments = build_transaction_rows_of(due_entries);
    view.paid_payments = build_transaction_rows_of(paid_entries);
    view.expense_rows = build_transaction_rows_of(expenses);
    view.income_rows = build_transaction_rows_of(incomes);
    return view;
}

} // namespace tellura::app
