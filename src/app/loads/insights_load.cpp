/*
 * Fills the insights page for one year from three separate requests: the forecast, the financial
 * health and the smart insights. They run one after another on a worker, which turns each failure
 * into an empty optional after logging it. Back on the UI thread, the result is applied only if
 * its ticket is still current, and each part that arrived updates its own section while the others
 * keep what they showed.
 */
#include "app/loads/insights_load.hpp"

#include "app/viewmodels/insights_view.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/insights.hpp"
#include "core/format/decimal.hpp"
#include "core/format/money.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

namespace {

QString qtext(const std::string& text)
{
    return QString::fromStdString(text);
}

// Takes the result by value so that its content can be moved out. The label only serves the log
// line, as in "year forecast not loaded: ...".
template <typename T> std::optional<T> value_or_log(Result<T, api::ApiErrorKind> result, const char* what)
{
    if (result)
        return std::move(result.value());
    spdlog::info("{} not loaded: {}", what, result.error().log_text());
    return std::nullopt;
}

void apply_forecast(InsightsState& page, const YearForecast& forecast, std::int32_t year)
{
    const YearTotals& totals = forecast.year_totals;
    page.set_insights_income_total_text(qtext(format_amount(totals.total_income)));
    page.set_insights_expenses_total_text(qtext(format_amount(totals.total_expenses)));
    page.set_insights_saved_total_text(qtext(format_amount(totals.total_savings)));
    page.set_insights_net_total_text(qtext(format_amount(totals.total_net)));
    // A net total of exactly zero does not count as negative.
    page.set_insights_net_negative(totals.total_net < 0);
    page.set_insights_savings_rate(totals.savings_rate);

    // The current year goes first and the previous year second; the change is measured between
    // these two.
    page.set_insights_income_change_text(
        qtext(percent_change_text(totals.total_income, forecast.previous_year.total_income)));
    page.set_insights_expenses_change_text(
        qtext(percent_change_text(totals.total_expenses, forecast.previous_year.total_expenses)));
    // Widened to 64 bits before subtracting, so that even the smallest 32-bit year cannot
    // overflow. For 2025 the text is "2024".
    page.set_insights_previous_year_text(qtext(integer_text(std::int64_t(year) - 1)));
    page.set_insights_average_net_text(qtext(format_amount(forecast.avg_net)));

    // Gives nothing when no best and worst month can be named, so the indexes and amounts are read
    // only inside this branch.
    if (const auto extremes = best_and_worst_months(forecast.months)) {
        page.set_insights_has_months(true);
        page.set_best_month_index(extremes->best_index);
        page.set_best_month_net_text(qtext(format_amount(extremes->best_net)));
        page.set_worst_month_index(extremes->worst_index);
        page.set_worst_month_net_text(qtext(format_amount(extremes->worst_net)));
        page.set_worst_month_negative(extremes->worst_net < 0);
    } else {
        // The best and worst month keep what they showed; the page hides them.
        page.set_insights_has_months(false);
    }

    page.set_monthly_bars(monthly_bars_of(forecast.months));
    page.set_category_breakdown(category_breakdown_of(forecast.category_breakdown));
}

// Fraction and colour both follow from the same score, and the label from its key together with
// that score, so they are written together and cannot drift apart.
void apply_health(InsightsState& page, const FinancialHealth& health)
{
    page.set_health_score(health.score);
    page.set_health_score_fraction(health_score_fraction(health.score));
    page.set_health_color(health_color_of_score(health.score));
    page.set_health_label(qtext(health_label_of(health.label_key, health.score)));
}

} // namespace

void start_insights_load(const LoadContext& context, MainWindow& window, std::int32_t year)
{
    InsightsState& page = *window.insights();
    // Starting a new ticket makes the earlier ones outdated, so paging quickly through the years
    // shows only the last one asked for.
    const LoadGeneration::Ticket ticket = page.insights_generation.begin();
    page.set_insights_loading(true);
    // The caption changes at once, without waiting for the answers.
    page.set_insights_year_text(qtext(integer_text(year)));

    const bool accepted = context.run(window, [year, ticket](const RequestScope& scope) {
        const api::SessionClient client = scope.client();
        InsightsLoadResult result;
        // The year travels with the result, because the previous-year caption is derived from it
        // when the result is applied.
        result.year = year;
        // All three always run: each part of the page stands on its own.
        result.forecast = value_or_log(api::get_year_forecast(client, year), "year forecast");
        // The only request of the three without a year, so stepping through the years asks the
        // same question again.
        result.health = value_or_log(api::get_financial_health(client), "financial health");
        result.insights = value_or_log(api::get_insights(client, year), "smart insights");
        scope.window.post([result = std::move(result), ticket](MainWindow& alive) {
            // A superseded load leaves the busy state to the newest one, which always reports back.
            if (alive.insights()->insights_generation.is_current(ticket))
                apply_insights(alive, result);
        });
    });
    // If the work was not accepted, no result will come back to end the busy state, so it is ended
    // here.
    if (!accepted)
        page.set_insights_loading(false);
}

void start_insights_load(const LoadContext& context, MainWindow& window,
                         const std::shared_ptr<YearCell>& insights_year)
{
    // Reads the year without moving it, which loads the page for the year it already stands on.
    start_insights_load(context, window, insights_year->get());
}

void apply_insights(MainWindow& window, const InsightsLoadResult& result)
{
    InsightsState& page = *window.insights();
    // Runs before the parts are checked, so the busy state ends even when all three requests
    // failed.
    page.set_insights_loading(false);
    if (result.forecast)
        apply_forecast(page, *result.forecast, result.year);
    if (result.health)
        apply_health(page, *result.health);
    if (result.insights)
        page.set_smart_insights(smart_insights_of(*result.insights));
}

} // namespace tellura::app
