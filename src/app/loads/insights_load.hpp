#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "core/records/forecast.hpp"
#include "core/records/insights.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tellura::app {

// What one insights load brings back; each of the three requests may fail on its own (nothing then).
struct InsightsLoadResult {
    std::int32_t year = 0;
    std::optional<YearForecast> forecast;
    std::optional<FinancialHealth> health;
    std::optional<std::vector<SmartInsight>> insights;
};

// Shows the year on the insights page and loads its forecast, the financial health and the smart insights.
// A result of a load that a newer one superseded is dropped. UI thread; the requests run on a worker.
void start_insights_load(const LoadContext& context, MainWindow& window, std::int32_t year);
// The same for the year the page was left on (the page-load dispatch and the preview use this).
void start_insights_load(const LoadContext& context, MainWindow& window,
                         const std::shared_ptr<YearCell>& insights_year);

// UI thread: ends the busy state and writes what arrived; a failed part leaves what the page showed.
void apply_insights(MainWindow& window, const InsightsLoadResult& result);

} // namespace tellura::app
