/*
 * Prepares the insights page: the yearly comparison, the health card, the best and worst month,
 * the month chart, the category bars and the insight rows. The functions are independent of each
 * other and keep no state. Both bar lists divide by a scale of at least 1, which rules out a
 * division by zero and keeps very small amounts from filling the whole bar.
 */
#include "app/viewmodels/insights_view.hpp"

#include "app/viewmodels/accent_color.hpp"
#include "app/viewmodels/finite_math.hpp"
#include "app/viewmodels/month_buckets.hpp"
#include "core/format/color.hpp"
#include "core/format/decimal.hpp"
#include "core/format/money.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace tellura::app {

namespace {

// The chart's labels are the Dutch abbreviations in every language.
constexpr std::array<std::string_view, 12> kMonthLabels = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                                           "jul", "aug", "sep", "okt", "nov", "dec"};

QString qtext(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

float fraction_of(double value, double scale)
{
    return static_cast<float>(value / scale);
}

} // namespace

std::string percent_change_text(double current, double previous)
{
    if (!(previous > 0))
        return {};
    // Rounding comes before the sign is chosen, so 1003 against 1000 is 0.3 percent and shows "0",
    // not "+0". 120 against 100 shows "+20"; a negative number brings its own sign.
    const std::int64_t change = round_to_int64((current - previous) / previous * 100.0);
    std::string text = integer_text(change);
    return change > 0 ? "+" + text : text;
}

float health_score_fraction(int score)
{
    // Scores outside 0 to 100 stop at an empty or a full bar; 65 gives 0.65.
    return std::clamp(static_cast<float>(score) / 100.0f, 0.0f, 1.0f);
}

// The limits belong to the higher band: 39 is danger, 40 and 69 are warning, 70 is success. The
// fallback in health_label_of uses the same limits, so change them together.
QColor health_color_of_score(int score)
{
    if (score < 40)
        return danger_color();
    if (score < 70)
        return warning_color();
    return success_color();
}

std::string health_label_of(std::string_view label_key, int score)
{
    // A listed key decides the label without looking at the score. An empty key counts as unknown.
    if (label_key == "excellent")
        return "Uitstekend";
    if (label_key == "good")
        return "Goed";
    if (label_key == "fair" || label_key == "moderate" || label_key == "average")
        return "Redelijk";
    if (label_key == "poor" || label_key == "critical")
        return "Zwak";
    if (label_key == "unknown" || label_key.empty())
        return "Onvoldoende data";
    // Reached only by a key not listed above, for which the score picks the label.
    if (score >= 70)
        return "Goed";
    if (score >= 40)
        return "Redelijk";
    return "Zwak";
}

std::optional<MonthExtremes> best_and_worst_months(const std::vector<MonthBucket>& months)
{
    std::optional<MonthExtremes> extremes;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const MonthBucket& month = months[i];
        // Months without activity are left out; otherwise an empty month with net 0 could pass for
        // the best month in a year of losses.
        if (!(month.income > 0 || month.expenses > 0 || month.savings > 0))
            continue;
        const int index = static_cast<int>(std::min<std::size_t>(i, std::size_t(INT32_MAX)));
        if (!extremes) {
            // The first active month starts as both best and worst, so a single active month fills
            // both places.
            extremes = MonthExtremes{index, month.net, index, month.net};
            continue;
        }
        // The comparisons differ on purpose for ties: nets 300, 300, -50, -50 give best index 1
        // and worst index 2.
        if (month.net >= extremes->best_net) {
            extremes->best_index = index;
            extremes->best_net = month.net;
        }
        if (month.net < extremes->worst_net) {
            extremes->worst_index = index;
            extremes->worst_net = month.net;
        }
    }
    return extremes;
}

QList<MonthBarData> monthly_bars_of(const std::vector<MonthBucket>& months)
{
    // Income and expenses share one scale, so their bars can be compared. If the largest value is
    // 4000, expenses of 3000 give 0.75.
    double scale = 1.0;
    for (const MonthBucket& month : months)
        scale = std::max({scale, month.income, month.expenses});

    QList<MonthBarData> bars;
    bars.reserve(12);
    for (int number = 1; number <= 12; ++number) {
        // A month without a bucket still gets its label, with both bars at 0, so the chart keeps
        // twelve places.
        const MonthBucket* month = month_bucket_of(months, number);
        MonthBarData bar;
        bar.month_label = qtext(kMonthLabels[std::size_t(number - 1)]);
        bar.expense_fraction = month ? fraction_of(month->expenses, scale) : 0.0f;
        bar.income_fraction = month ? fraction_of(month->income, scale) : 0.0f;
        bars.append(bar);
    }
    return bars;
}

QList<CategoryBreakdownRowData> category_breakdown_of(const std::vector<CategoryBreakdown>& categories)
{
    // Pointers into the caller's list spare copies while sorting; they are not kept beyond this
    // call.
    std::vector<const CategoryBreakdown*> spent;
    for (const CategoryBreakdown& category : categories) {
        // NaN fails this test too, which the sort needs: comparisons with NaN would break its
        // ordering.
        if (category.total > 0)
            spent.push_back(&category);
    }
    std::stable_sort(spent.begin(), spent.end(), [](const CategoryBreakdown* a, const CategoryBreakdown* b) {
        return a->total > b->total;
    });
    if (spent.size() > 8)
        spent.resize(8);

    // The list is sorted, so the front holds the largest total. A largest total of 0.50 is
    // measured against 1 and fills half the bar.
    const double scale = spent.empty() ? 1.0 : std::max(1.0, spent.front()->total);
    QList<CategoryBreakdownRowData> rows;
    rows.reserve(qsizetype(spent.size()));
    for (const CategoryBreakdown* category : spent) {
        CategoryBreakdownRowData row;
        row.amount_text = QString::fromStdString(format_amount(category->total));
        row.name_text = QString::fromStdString(category->name);
        // A missing colour and one that does not parse both end at the accent colour.
        const auto parsed = category->color ? parse_hex_color(*category->color) : std::nullopt;
        row.bar_color = parsed ? QColor(parsed->r, parsed->g, parsed->b) : accent_color();
        row.bar_fraction = fraction_of(category->total, scale);
        rows.append(row);
    }
    return rows;
}

QList<SmartInsightRowData> smart_insights_of(const std::vector<SmartInsight>& insights)
{
    QList<SmartInsightRowData> rows;
    for (const SmartInsight& insight : insights) {
        // Only a missing text drops the insight; an empty one still makes a row.
        if (!insight.text)
            continue;
        SmartInsightRowData row;
        row.message_text = QString::fromStdString(*insight.text);
        row.accent_color = accent_color_of_kind(insight.type);
        rows.append(row);
    }
    return rows;
}

} // namespace tellura::app
