#include "app/loads/session_bootstrap.hpp"

#include "app/loads/dashboard_load.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/user.hpp"
#include "core/format/budget_month.hpp"
#include "core/format/dates.hpp"

namespace tellura::app {

void start_session_bootstrap(const LoadContext& context, MainWindow& window,
                             std::shared_ptr<YearMonthCell> dashboard_month)
{
    context.run(window, [context, cell = std::move(dashboard_month)](const RequestScope& scope) {
        const auto details = api::get_user_details(scope.client());
        // Without the details the dashboard still gets a month: today's calendar month.
        const std::int64_t start_day =
            details ? details.value().custom_start_day.value_or(1) : std::int64_t{1};
        // Delivered only while the same user is signed in: a bootstrap of a user who has signed out meanwhile
        // never moves the next user's dashboard.
        scope.window.post([context, cell, start_day](MainWindow& alive) {
            set_period_start_day(start_day);
            cell->set(budget_month_of_today(start_day, today_date()));
            start_dashboard_load(context, alive, cell);
        });
    });
}

} // namespace tellura::app
