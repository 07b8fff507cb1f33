/*
 * Requests the savings goals on a worker and hands them to the UI thread, where the rows and
 * summary texts are composed in one step. The ticket is taken before the request starts, so an
 * older answer arriving late fails the check.
 */
#include "app/loads/savings_load.hpp"

#include "app/viewmodels/savings_goals_view.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/savings.hpp"
#include "core/format/dates.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

void start_savings_goals_load(const LoadContext& context, MainWindow& window)
{
    const LoadGeneration::Ticket ticket = window.savings()->savings_generation.begin();
    context.run(window, [ticket](const RequestScope& scope) {
        auto goals = api::list_savings_goals(scope.client());
        // Nothing is posted on failure; that is enough here because no busy flag waits to be
        // cleared.
        if (!goals) {
            spdlog::info("savings goals not loaded: {}", goals.error().log_text());
            return;
        }
        scope.window.post([ticket, goals = std::move(goals.value())](MainWindow& alive) {
            if (alive.savings()->savings_generation.is_current(ticket))
                apply_savings_goals(alive, goals);
        });
    });
}

void apply_savings_goals(MainWindow& window, const std::vector<SavingsGoalDto>& goals)
{
    // Today's date is read when the goals are applied, not when the request started.
    SavingsGoalsView view = build_savings_goals_view(goals, today_iso());
    SavingsState& savings = *window.savings();
    savings.set_savings_goals(std::move(view.rows));
    savings.set_savings_total_text(view.total_text);
    savings.set_active_goals_count_text(view.active_count_text);
    savings.set_completed_goals_count_text(view.completed_count_text);
}

} // namespace tellura::app
