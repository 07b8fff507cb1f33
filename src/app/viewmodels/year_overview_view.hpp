#pragma once

#include "app/window/rows.hpp"
#include "core/records/forecast.hpp"

#include <QList>
#include <string>
#include <vector>

namespace tellura::app {

// A net amount as money text with "−" (the minus sign, not a hyphen) in front when it is negative.
std::string signed_net_text(double net);

// Twelve rows, January first; a month the service left out shows zeros. The net is income minus expenses,
// worked out here rather than taken from the service.
QList<YearRowData> year_rows_of(const std::vector<MonthBucket>& months);

// The table's totals line.
struct YearTotalsTexts {
    std::string income;
    std::string expenses;
    std::string saved;
    std::string net; // income minus expenses, signed like a row's net
};
YearTotalsTexts year_totals_texts_of(const YearTotals& totals);

} // namespace tellura::app
