#include "app/loads/calendar_load.hpp"

#include "app/viewmodels/calendar_view.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/format/dates.hpp"
#include "core/format/decimal.hpp"
#include "core/format/transaction_rules.hpp"

#include <set>
#include <spdlog/spdlog.h>
#include <string>
#include <utility>

namespace tellura::app {

namespace {

YearMonth today_month()
{
    const CivilDate today = today_date();
    return YearMonth{today.year, today.month};
}

std::optional<TransactionListResponse> ask_month(api::SessionClient client, const YearMonth& month)
{
    auto answer = api::list_transactions(client, int(month.year), int(month.month));
    if (!answer) {
        spdlog::info("calendar month not loaded: {}", answer.error().log_text());
        return std::nullopt;
    }
    return std::move(answer).value();
}

// The entries of calendar month M. The service answers a month with a budget period: with a start day D above
// 1, month M runs from D of M to D-1 of M+1, so the days of M before D are in its answer for M-1. Both
// answers are asked for and joined (an entry that both list on the same date counts once); the grid keeps
// only the dates of M. Without either answer the month has none.
std::optional<TransactionListResponse> load_calendar_month(api::SessionClient client, const YearMonth& month,
                                                           std::int64_t start_day)
{
    auto shown = ask_month(client, month);
    if (!shown || start_day <= 1)
        return shown;
    auto before = ask_month(client, previous_month(month));
    if (!before)
        return std::nullopt;
    std::set<std::pair<std::int64_t, std::string>> listed;
    for (const TransactionDto& entry : before->transactions)
        listed.emplace(entry.id, display_date_key(entry));
    for (TransactionDto& entry : shown->transactions) {
        if (!listed.contains({entry.id, display_date_key(entry)}))
            before->transactions.push_back(std::move(entry));
    }
    return before;
}

} // namespace

void set_calendar_month(MainWindow& window, const YearMonth& month)
{
    CalendarState& page = *window.calendar();
    page.set_calendar_month_index(int(month.month) - 1);
    page.set_calendar_year_text(QString::fromStdString(integer_text(month.year)));
    page.set_calendar_is_current_month(month == today_month());
}

void start_calendar_load(const LoadContext& context, MainWindow& window, const YearMonth& month)
{
    const LoadGeneration::Ticket ticket = window.calendar()->calendar_generation.begin();
    context.run(window, [month, ticket](const RequestScope& scope) {
        std::optional<TransactionListResponse> response =
            load_calendar_month(scope.client(), month, scope.period_start_day);
        scope.window.post([response = std::move(response), month, ticket](MainWindow& alive) {
            if (alive.calendar()->calendar_generation.is_current(ticket))
                apply_calendar_month(alive, response, month);
        });
    });
}

void show_current_calendar_month(const LoadContext& context, MainWindow& window,
                                 const std::shared_ptr<YearMonthCell>& calendar_month)
{
    const YearMonth today = today_month();
    calendar_month->update([&](YearMonth& month) { month = today; });
    set_calendar_month(window, today);
    start_calendar_load(context, window, today);
}

void start_calendar_load(const LoadContext& context, MainWindow& window,
                         const std::shared_ptr<YearMonthCell>& calendar_month)
{
    show_current_calendar_month(context, window, calendar_month);
}

void apply_calendar_month(MainWindow& window, const std::optional<TransactionListResponse>& response,
                          const YearMonth& month)
{
    static const std::vector<TransactionDto> no_entries;
    window.calendar()->set_calendar_days(
        calendar_weeks_of(response ? response->transactions : no_entries, month, today_date()));
}

} // namespace tellura::app
