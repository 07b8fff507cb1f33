/*
 * Reads the year forecast, the financial health and the insights through one client and prints one
 * OK or FAIL line for each. All three requests are made before the first result line is written,
 * and each result is then checked by itself. The exit status is 1 only when the client cannot be
 * made.
 */
#include "app/selftest/console.hpp"
#include "app/selftest/diagnostic_text.hpp"
#include "app/selftest/main_client.hpp"
#include "app/selftest/modes.hpp"
#include "core/api/endpoints/insights.hpp"
#include "core/format/dates.hpp"
#include "core/format/decimal.hpp"

namespace tellura::selftest {
namespace {

std::string count_text(std::size_t count)
{
    // integer_text is given a signed 64-bit value here, so the unsigned container size is
    // converted explicitly.
    return integer_text(static_cast<std::int64_t>(count));
}

} // namespace

// The three reads of the insights page for the current year; each runs whatever the one before gave.
int run_inzicht_selftest()
{
    auto opened = open_main_client();
    if (!opened) {
        return creation_failure(opened.error());
    }
    api::ApiClient& client = *opened.value();
    // Taken once, so that the forecast and the insights ask for the same year even around New
    // Year.
    const std::int32_t year = today_date().year;

    auto forecast = api::get_year_forecast(client, year);
    auto health = api::get_financial_health(client);
    auto insights = api::get_insights(client, year);

    if (forecast) {
        const YearForecast& f = forecast.value();
        print_line("FORECAST OK: " + count_text(f.months.size()) + " maanden, inkomsten €" +
                   fixed_two_decimals(f.year_totals.total_income) + ", kosten €" +
                   fixed_two_decimals(f.year_totals.total_expenses) + ", netto €" +
                   fixed_two_decimals(f.year_totals.total_net) + ", spaarquote " +
                   integer_text(f.year_totals.savings_rate) + "%, " +
                   count_text(f.category_breakdown.size()) + " categorieën");
    } else {
        // A failed read is reported on standard output, in its place among the other lines, and
        // does not change the status; a script has to look at the words OK and FAIL.
        print_line("FORECAST FAIL: " + forecast.error().display_text());
    }
    if (health) {
        print_line("HEALTH OK: score " + integer_text(health.value().score) + " (" +
                   health.value().label_key + "), " + count_text(health.value().factors.size()) +
                   " factoren");
    } else {
        print_line("HEALTH FAIL: " + health.error().display_text());
    }
    if (insights) {
        print_line("INSIGHTS OK: " + count_text(insights.value().size()) + " inzichten");
    } else {
        print_line("INSIGHTS FAIL: " + insights.error().display_text());
    }
    return 0;
}

} // namespace tellura::selftest
