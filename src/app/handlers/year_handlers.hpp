#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"

#include <memory>

namespace tellura::app {

// The year arrows of the insights page and of the year overview. Each page keeps its own year: moving one
// does not move the other. UI thread.
void on_show_previous_insights_year(const LoadContext& context, MainWindow& window,
                                    const std::shared_ptr<YearCell>& insights_year);
void on_show_next_insights_year(const LoadContext& context, MainWindow& window,
                                const std::shared_ptr<YearCell>& insights_year);
void on_show_previous_overview_year(const LoadContext& context, MainWindow& window,
                                    const std::shared_ptr<YearCell>& overview_year);
void on_show_next_overview_year(const LoadContext& context, MainWindow& window,
                                const std::shared_ptr<YearCell>& overview_year);

// Installs the four handlers on the window, in the window's order of callbacks.
void install_year_navigation(MainWindow& window, const LoadContext& context, const SharedCells& cells);

} // namespace tellura::app
