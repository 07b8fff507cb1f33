/*
 * Writes a year's months and its totals as money texts for the overview table. The rows and the
 * totals line both take their net from finite_difference and write it with signed_net_text, so
 * they follow one rule for the sign.
 */
#include "app/viewmodels/year_overview_view.hpp"

#include "app/viewmodels/finite_math.hpp"
#include "app/viewmodels/month_buckets.hpp"
#include "core/format/money.hpp"

namespace tellura::app {

namespace {

constexpr const char* kMinusSign = "\u2212";

} // namespace

std::string signed_net_text(double net)
{
    // Zero is not below zero, negative zero included, so it gets no sign.
    return net < 0 ? kMinusSign + format_amount(net) : format_amount(net);
}

QList<YearRowData> year_rows_of(const std::vector<MonthBucket>& months)
{
    QList<YearRowData> rows;
    rows.reserve(12);
    for (int number = 1; number <= 12; ++number) {
        const MonthBucket none{};
        const MonthBucket* found = month_bucket_of(months, number);
        // The zero bucket is declared before this reference so that it outlives it for the whole
        // pass.
        const MonthBucket& month = found ? *found : none;
        const double net = finite_difference(month.income, month.expenses);
        YearRowData row;
        row.expenses_text = QString::fromStdString(format_amount(month.expenses));
        row.income_text = QString::fromStdString(format_amount(month.income));
        row.net_text = QString::fromStdString(signed_net_text(net));
        row.saved_text = QString::fromStdString(format_amount(month.savings));
        // Month numbers start at 1 and the index at 0, so March, number 3, gets index 2.
        row.month_index = number - 1;
        row.net_non_negative = net >= 0;
        rows.append(row);
    }
    return rows;
}

YearTotalsTexts year_totals_texts_of(const YearTotals& totals)
{
    // The order must match the struct's members: all four are strings, so a swap would still
    // compile.
    return YearTotalsTexts{format_amount(totals.total_income), format_amount(totals.total_expenses),
                           format_amount(totals.total_savings),
                           signed_net_text(finite_difference(totals.total_income, totals.total_expenses))};
}

} // namespace tellura::app
