#include "app/loads/calendar_load.hpp"

#include "app/viewmodels/calendar_view.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/format/dates.hpp"
#include "core/format/decimal.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

namespace {

YearMonth today_month()
{
    const CivilDate today = today_date();
    return YearMonth{today.year, today.month};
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
    context.runner->run([client = context.client, handle = context.handle(window), month, ticket] {
        std::optional<TransactionListResponse> response;
        if (auto answer = api::list_transactions(*client, int(month.year), int(month.month)))
            response = std::move(answer.value());
        else
            spdlog::info("calendar month not loaded: {}", answer.error().log_text());
        handle.post([response = std::move(response), month, ticket](MainWindow& alive) {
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
