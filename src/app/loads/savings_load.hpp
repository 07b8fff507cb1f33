#pragma once

#include "app/loads/load_context.hpp"
#include "core/records/savings.hpp"

#include <vector>

namespace tellura::app {

// Loads the user's savings goals into the savings page. Sets no busy flag; a failed load leaves the page as
// it was, and a load overtaken by a newer one is not shown. UI thread; the request runs on a worker.
void start_savings_goals_load(const LoadContext& context, MainWindow& window);

// UI thread: the goal cards, the total saved and the two counts.
void apply_savings_goals(MainWindow& window, const std::vector<SavingsGoalDto>& goals);

} // namespace tellura::app
