#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "core/records/forecast.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace tellura::app {

// Shows the year in the year overview and loads its forecast. A result of a load that a newer one
// superseded is dropped. UI thread; the request runs on a worker.
void start_year_overview_load(const LoadContext& context, MainWindow& window, std::int32_t year);
// The same for the year the overview was left on (the page-load dispatch uses this).
void start_year_overview_load(const LoadContext& context, MainWindow& window,
                              const std::shared_ptr<YearCell>& overview_year);

// UI thread: ends the busy state; a forecast fills the table and its totals, a failure leaves them.
void apply_year_overview(MainWindow& window, const std::optional<YearForecast>& forecast);

} // namespace tellura::app
