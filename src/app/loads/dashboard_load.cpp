#include "app/loads/dashboard_load.hpp"

#include "app/loads/picture_decode.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/user.hpp"
#include "core/format/budget_month.hpp"
#include "core/format/dates.hpp"
#include "core/text/text_table.hpp"

#include <charconv>
#include <string>

namespace tellura::app {

namespace {

std::string decimal(std::int64_t value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace

bool avatar_worth_fetching(const std::optional<std::string>& avatar)
{
    return avatar && !avatar->empty() && avatar->find("user-1") == std::string::npos;
}

void start_dashboard_load(const LoadContext& context, MainWindow& window,
                          std::shared_ptr<YearMonthCell> dashboard_month)
{
    const YearMonth shown = dashboard_month->get();
    const CivilDate today = today_date();
    DashboardState& dashboard = *window.dashboard();
    dashboard.set_dashboard_loading(true);
    dashboard.set_dashboard_month_index(int(shown.month) - 1);
    dashboard.set_dashboard_year_text(QString::fromStdString(decimal(shown.year)));
    dashboard.set_dashboard_is_current_month(shown.year == today.year && shown.month == today.month);

    // The month's transactions and the summary built from them join this load with the dashboard page.
    context.runner->run([client = context.client, handle = context.handle(window)] {
        DashboardLoadResult result;
        result.user_details = api::get_user_details(*client);
        if (result.user_details) {
            const auto& details = result.user_details.value();
            set_period_start_day(details.custom_start_day.value_or(1));
            if (avatar_worth_fetching(details.avatar)) {
                if (auto bytes = client->fetch_image_bytes(*details.avatar))
                    result.avatar = decode_picture(bytes.value());
            }
        }
        handle.post([result = std::move(result)](MainWindow& alive) { apply_dashboard(alive, result); });
    });
}

void apply_dashboard(MainWindow& window, const DashboardLoadResult& result)
{
    window.dashboard()->set_dashboard_loading(false);
    if (result.user_details) {
        const UserDetails& details = result.user_details.value();
        window.session()->set_user_name(QString::fromStdString(details.username));
        window.account()->set_user_email(QString::fromStdString(details.email));
        window.account()->set_account_counts_text(QString::fromStdString(tr_format2(
            "{} kosten · {} inkomsten", decimal(details.cost_count), decimal(details.income_count))));
        window.account()->set_period_start_day_text(
            QString::fromStdString(decimal(details.custom_start_day.value_or(1))));
    }
    if (result.avatar) {
        window.session()->set_avatar_image(*result.avatar);
        window.session()->set_has_avatar(true);
    } else {
        window.session()->set_has_avatar(false);
    }
}

} // namespace tellura::app
