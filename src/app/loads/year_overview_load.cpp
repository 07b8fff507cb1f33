/*
 * Shows the chosen year and a busy state at once, then fills the table when the forecast arrives
 * from a worker. The year travels into the task by value, so choosing another year meanwhile does
 * not alter a running request. The ticket ties each answer to its load, and only the current one
 * reaches the page.
 */
#include "app/loads/year_overview_load.hpp"

#include "app/viewmodels/year_overview_view.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/insights.hpp"
#include "core/format/decimal.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

void start_year_overview_load(const LoadContext& context, MainWindow& window, std::int32_t year)
{
    CalendarState& page = *window.calendar();
    const LoadGeneration::Ticket ticket = page.year_generation.begin();
    page.set_year_loading(true);
    page.set_year_text(QString::fromStdString(integer_text(year)));

    const bool accepted = context.run(window, [year, ticket](const RequestScope& scope) {
        std::optional<YearForecast> forecast;
        if (auto answer = api::get_year_forecast(scope.client(), year))
            forecast = std::move(answer.value());
        else
            spdlog::info("year overview not loaded: {}", answer.error().log_text());
        // Posted without a forecast too, because apply_year_overview is what ends the busy state
        // after a failed request.
        scope.window.post([forecast = std::move(forecast), ticket](MainWindow& alive) {
            // A superseded load leaves the busy state to the newest one, which always reports back.
            if (alive.calendar()->year_generation.is_current(ticket))
                apply_year_overview(alive, forecast);
        });
    });
    // A refused task never runs and so never posts, which would leave the page busy; the flag set
    // above is taken back here.
    if (!accepted)
        page.set_year_loading(false);
}

void start_year_overview_load(const LoadContext& context, MainWindow& window,
                              const std::shared_ptr<YearCell>& overview_year)
{
    start_year_overview_load(context, window, overview_year->get());
}

void apply_year_overview(MainWindow& window, const std::optional<YearForecast>& forecast)
{
    CalendarState& page = *window.calendar();
    page.set_year_loading(false);
    // The flag is already cleared at this point, so a failure ends the busy state but keeps the
    // earlier rows and totals.
    if (!forecast)
        return;
    page.set_year_rows(year_rows_of(forecast->months));
    const YearTotalsTexts totals = year_totals_texts_of(forecast->year_totals);
    page.set_year_income_total_text(QString::fromStdString(totals.income));
    page.set_year_expenses_total_text(QString::fromStdString(totals.expenses));
    page.set_year_saved_total_text(QString::fromStdString(totals.saved));
    page.set_year_net_total_text(QString::fromStdString(totals.net));
}

} // namespace tellura::app
