#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"

#include <memory>

namespace tellura::app {

class MainWindow;

// The dashboard's month arrows: one budget month back or forth (across year ends, without a bound), then
// reload. A load still running for the month left behind is superseded. UI thread.
void on_show_previous_dashboard_month(const LoadContext& context, MainWindow& window,
                                      const std::shared_ptr<YearMonthCell>& dashboard_month);
void on_show_next_dashboard_month(const LoadContext& context, MainWindow& window,
                                  const std::shared_ptr<YearMonthCell>& dashboard_month);

// Installs both handlers on the window.
void install_dashboard_month_handlers(MainWindow& window, const LoadContext& context,
                                      std::shared_ptr<YearMonthCell> dashboard_month);

} // namespace tellura::app
