#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"

#include <memory>

namespace tellura::app {

// After a sign-in, and at start-up with a stored session: learns the budget-period start day from the user's
// details (1 when they cannot be had), puts the dashboard on the budget month of today, then starts the
// dashboard load. UI thread; the request runs on a worker.
void start_session_bootstrap(const LoadContext& context, MainWindow& window,
                             std::shared_ptr<YearMonthCell> dashboard_month);

} // namespace tellura::app
