#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"

#include <memory>

namespace tellura::app {

// The calendar's month arrows: December steps to January of the next year and back. UI thread.
void on_show_previous_calendar_month(const LoadContext& context, MainWindow& window,
                                     const std::shared_ptr<YearMonthCell>& calendar_month);
void on_show_next_calendar_month(const LoadContext& context, MainWindow& window,
                                 const std::shared_ptr<YearMonthCell>& calendar_month);

// Installs both handlers on the window, previous first as the window declares them.
void install_calendar_navigation(MainWindow& window, const LoadContext& context,
                                 std::shared_ptr<YearMonthCell> calendar_month);

} // namespace tellura::app
