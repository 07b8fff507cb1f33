/*
 * Loads the dashboard in three stages: the header and busy state are set at once, the requests run
 * on a worker, and the result is applied back on the UI thread. A ticket taken at the start
 * travels with the result and decides whether it may still be shown. The month that arrives is
 * kept on the dashboard state, from which its rows can be composed again after a language change.
 */
#include "app/loads/dashboard_load.hpp"

#include "app/loads/picture_decode.hpp"
#include "app/viewmodels/account_counts.hpp"
#include "app/viewmodels/dashboard_month.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/api/endpoints/user.hpp"
#include "core/format/budget_month.hpp"
#include "core/format/dates.hpp"
#include "core/format/decimal.hpp"

#include <string>

namespace tellura::app {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// The three reads one after the other, all within the session the load started in.
DashboardLoadResult run_dashboard_requests(api::SessionClient client, const YearMonth& asked)
{
    // Both results start out as failures, so a part that is never filled in cannot pass for an
    // answer.
    DashboardLoadResult result;
    result.user_details = api::get_user_details(client);
    if (result.user_details) {
        const auto& details = result.user_details.value();
        // The picture depends on the details, since they name it. If they fail, the name is not
        // worth fetching or the download fails, the avatar stays empty.
        if (avatar_worth_fetching(details.avatar)) {
            if (auto bytes = client.fetch_image_bytes(*details.avatar))
                result.avatar = decode_picture(bytes.value());
        }
    }
    // Asked for even when the details failed, so the month can still be shown without them.
    result.month = api::list_transactions(client, asked.year, int(asked.month));
    return result;
}

// Serves both a fresh month and a retranslation, so everything that depends on the language has to
// be composed from the month in here.
void show_month(DashboardState& dashboard, const TransactionListResponse& month)
{
    DashboardMonthView view = build_dashboard_month_view(month);
    dashboard.set_dashboard_period_text(view.period_text);
    dashboard.set_month_income_total_text(view.income_total_text);
    dashboard.set_month_spent_total_text(view.spent_total_text);
    dashboard.set_month_due_total_text(view.due_total_text);
    dashboard.set_month_due_count(view.due_count);
    dashboard.set_month_available_text(view.available_text);
    dashboard.set_month_savings_rate(view.savings_rate);
    dashboard.set_month_has_income(view.has_income);
    dashboard.set_month_available_negative(view.available_negative);
    // The lists are moved out of the view, which is not used again afterwards.
    dashboard.set_due_payments(std::move(view.due_payments));
    dashboard.set_paid_payments(std::move(view.paid_payments));
    dashboard.set_dashboard_rows_c(std::move(view.expense_rows));
    dashboard.set_dashboard_rows_d(std::move(view.income_rows));
}

} // namespace

bool avatar_worth_fetching(const std::optional<std::string>& avatar)
{
    // The order matters: the text is only dereferenced once it is known to be present.
    return avatar && !avatar->empty() && avatar->find("user-1") == std::string::npos;
}

void start_dashboard_load(const LoadContext& context, MainWindow& window,
                          std::shared_ptr<YearMonthCell> dashboard_month)
{
    // Two months are in play: the header shows the budget month from the cell, while the request
    // uses the service's month for it.
    const YearMonth shown = dashboard_month->get();
    const YearMonth asked = service_month_of_budget_month(shown);

    const DashboardHeader header = build_dashboard_header(shown, today_date());
    DashboardState& dashboard = *window.dashboard();
    dashboard.set_dashboard_loading(true);
    dashboard.set_dashboard_month_index(header.month_index);
    dashboard.set_dashboard_year_text(header.year_text);
    dashboard.set_dashboard_is_current_month(header.is_current_month);

    // Taken on the UI thread before the work is queued, so the latest call holds the newest ticket
    // whichever answer arrives first.
    const LoadGeneration::Ticket ticket = dashboard.dashboard_generation.begin();
    const bool started = context.run(window, [asked, ticket](const RequestScope& scope) {
        DashboardLoadResult result = run_dashboard_requests(scope.client(), asked);
        // Delivered only while the same user is signed in: a start day never reaches the next user's months.
        scope.window.post([result = std::move(result), ticket](MainWindow& alive) {
            // Every load of the user tells the start day, also one that a newer load superseded.
            if (result.user_details)
                set_period_start_day(result.user_details.value().custom_start_day.value_or(1));
            // One callback only ends the busy state; the other writes the whole result to the
            // window.
            alive.dashboard()->dashboard_generation.finish(
                ticket, [&] { alive.dashboard()->set_dashboard_loading(false); },
                [&] { apply_dashboard(alive, result); });
        });
    });
    // Shutting down: nothing will arrive to end the busy state.
    if (!started)
        dashboard.set_dashboard_loading(false);
}

void apply_dashboard(MainWindow& window, const DashboardLoadResult& result)
{
    DashboardState& dashboard = *window.dashboard();
    // Ended before the parts are looked at, so a load whose requests all failed does not stay
    // busy.
    dashboard.set_dashboard_loading(false);
    if (result.user_details) {
        const UserDetails& details = result.user_details.value();
        window.session()->set_user_name(qs(details.username));
        // The real name has just been written, so the marker for a provisional one is dropped.
        window.session()->provisional_name_user_id.reset();
        window.account()->set_user_email(qs(details.email));
        show_account_counts(*window.account(), details.cost_count, details.income_count);
        // Without a custom start day the text reads "1", the same default the delivery uses for
        // the period itself.
        window.account()->set_period_start_day_text(qs(integer_text(details.custom_start_day.value_or(1))));
    }
    if (result.avatar) {
        window.session()->set_avatar_image(*result.avatar);
        window.session()->set_has_avatar(true);
    } else {
        // Only the flag changes; the old image stays in its property. This is also reached when
        // the details failed, as no picture was fetched then.
        window.session()->set_has_avatar(false);
    }
    if (result.month) {
        // Stored before it is shown, so the rows on screen and a later retranslation come from the
        // same month. After a failed request the earlier month stays in both places.
        dashboard.shown_month = result.month.value();
        show_month(dashboard, *dashboard.shown_month);
    }
}

void retranslate_dashboard_month(DashboardState& dashboard)
{
    if (dashboard.shown_month)
        show_month(dashboard, *dashboard.shown_month);
}

} // namespace tellura::app
