#include "app/loads/session_bootstrap.hpp"

#include "app/loads/dashboard_load.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/user.hpp"
#include "core/format/budget_month.hpp"

namespace tellura::app {

void start_session_bootstrap(const LoadContext& context, MainWindow& window,
                             std::shared_ptr<YearMonthCell> dashboard_month)
{
    context.runner->run([context, handle = context.handle(window), cell = std::move(dashboard_month)] {
        const auto details = api::get_user_details(*context.client);
        // Without the details the dashboard still gets a month: today's calendar month.
        const std::int64_t start_day =
            details ? details.value().custom_start_day.value_or(1) : std::int64_t{1};
        // Checked under the cell's lock, which sign-out's reset also takes after it ends the user's scope: a
        // bootstrap of a user who has signed out meanwhile never moves the next user's dashboard.
        const bool current = cell->update([&](YearMonth& shown) {
            if (!handle.is_current())
                return false;
            set_period_start_day(start_day);
            shown = budget_month_of_today();
            return true;
        });
        if (!current)
            return;
        handle.post([context, cell](MainWindow& alive) { start_dashboard_load(context, alive, cell); });
    });
}

} // namespace tellura::app
