#pragma once

#include "app/window/rows.hpp"
#include "core/records/forecast.hpp"
#include "core/records/insights.hpp"

#include <QColor>
#include <QList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tellura::app {

// The change against the previous year in whole percent, without "%": "+20", "-20", "0". Empty when the
// previous year has nothing to compare with (0, negative or not a number).
std::string percent_change_text(double current, double previous);

// The financial-health card. The labels stay Dutch in every language.
float health_score_fraction(int score);
QColor health_color_of_score(int score);
std::string health_label_of(std::string_view label_key, int score);

// The best month (highest net, the later one on a tie) and the worst (lowest net, the earlier one on a tie)
// among the months with any income, expenses or savings. Indices are positions in the list as sent.
struct MonthExtremes {
    int best_index = 0;
    double best_net = 0;
    int worst_index = 0;
    double worst_net = 0;
};
std::optional<MonthExtremes> best_and_worst_months(const std::vector<MonthBucket>& months);

// Twelve bars, January first, scaled to the largest income or expenses of the year (at least 1).
QList<MonthBarData> monthly_bars_of(const std::vector<MonthBucket>& months);

// The eight largest categories with spending, largest first (equal totals keep the service's order), scaled
// to the largest total (at least 1).
QList<CategoryBreakdownRowData> category_breakdown_of(const std::vector<CategoryBreakdown>& categories);

// One row per insight that has a text, in the service's order.
QList<SmartInsightRowData> smart_insights_of(const std::vector<SmartInsight>& insights);

} // namespace tellura::app
