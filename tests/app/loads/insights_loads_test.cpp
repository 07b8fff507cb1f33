/*
 * Drives the insights page and the year overview with scripted yearly answers and checks the
 * figures each page shows. Both loads read the same forecast route, but the overview's results
 * land in the calendar state and the insights page combines the forecast with health and insights
 * requests. Starting a load sets the year and the busy flag at once, and the results follow while
 * a wait runs the UI thread. Each year is scripted with its own amounts, so a figure on the page
 * reveals which answer it came from.
 */
#include "app/handlers/year_handlers.hpp"
#include "app/loads/insights_load.hpp"
#include "app/loads/year_overview_load.hpp"
#include "app/support/app_fixture.hpp"

using namespace tellura;
using namespace tellura::app;
using Json = nlohmann::json;
using tellura::testing::ScriptedResponse;

namespace {

// Puts all income in February and all expenses in July and leaves the other months at zero, so the
// best and worst month are known beforehand: indexes 1 and 6. The savings rate and average net are
// fixed numbers that do not follow from the amounts, so a page that worked them out itself would
// show something else.
Json forecast_body(double income, double expenses, double previous_income = 1000)
{
    Json months = Json::array();
    for (int m = 1; m <= 12; ++m)
        months.push_back({{"month", m}, {"income", 0}, {"expenses", 0}, {"savings", 0}, {"net", 0}});
    months[1] = {{"month", 2}, {"income", income}, {"expenses", 0}, {"savings", 0}, {"net", income}};
    months[6] = {{"month", 7}, {"income", 0}, {"expenses", expenses}, {"savings", 0}, {"net", -expenses}};
    return {
        {"months", months},
        {"categoryBreakdown", Json::array({{{"name", "Wonen"}, {"color", "#112233"}, {"total", expenses}}})},
        {"yearTotals",
         {{"totalIncome", income},
          {"totalExpenses", expenses},
          {"totalSavings", 0},
          {"totalNet", income - expenses},
          {"savingsRate", 7}}},
        {"previousYear", {{"totalIncome", previous_income}, {"totalExpenses", 0}}},
        {"avgNet", 12.5}};
}

// The insight text carries the year, which lets a test tell whose answer is on the page. The
// health request has no year in its target and is scripted separately where its score matters.
void script_year(tellura::testing::FakeService& fake, int year, double income, double expenses)
{
    const std::string y = std::to_string(year);
    fake.on("GET", "/api/forecast/inzicht?year=" + y,
            ScriptedResponse::json(200, forecast_body(income, expenses)));
    fake.on("GET", "/api/transactions/insights?year=" + y,
            ScriptedResponse::json(
                200, {{"insights", Json::array({{{"text", "Jaar " + y}, {"type", "warning"}}})}}));
}

class InsightsLoad : public test::AppFixture {
protected:
    // Two workers, so that a load held at the fake leaves room for the one that replaces it.
    InsightsLoad()
        : AppFixture({.service = Service::signed_in, .workers = 2, .window = true})
    {
    }
};

} // namespace

TEST_F(InsightsLoad, FillsThePageFromItsThreeRequests)
{
    script_year(fake(), 2025, 1200, 1500);
    fake().on(
        "GET", "/api/financial-health",
        ScriptedResponse::json(200, {{"score", 55}, {"labelKey", "moderate"}, {"factors", Json::array()}}));

    start_insights_load(load_context(), window(), 2025);
    InsightsState& page = *window().insights();
    // This cannot race with the answers: results are handled on this thread, and it does not
    // process events until the wait below.
    EXPECT_TRUE(page.insights_loading());
    EXPECT_EQ(page.insights_year_text(), "2025");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.insights_loading(); }, 5000));

    EXPECT_EQ(page.insights_income_total_text(), "€ 1.200,00");
    // The net is 1200 - 1500 = -300. This page shows the amount without a sign and reports the
    // minus through the flag on the next line.
    EXPECT_EQ(page.insights_net_total_text(), "€ 300,00");
    EXPECT_TRUE(page.insights_net_negative());
    EXPECT_EQ(page.insights_savings_rate(), 7);
    // Against last year's default income of 1000, 1200 is 20 percent more. Last year's expenses
    // are 0, which gives no percentage, so that text stays empty instead of dividing by zero.
    EXPECT_EQ(page.insights_income_change_text(), "+20");
    EXPECT_EQ(page.insights_expenses_change_text(), "");
    EXPECT_EQ(page.insights_previous_year_text(), "2024");
    EXPECT_EQ(page.insights_average_net_text(), "€ 12,50");
    EXPECT_TRUE(page.insights_has_months());
    EXPECT_EQ(page.best_month_index(), 1);
    EXPECT_EQ(page.worst_month_index(), 6);
    EXPECT_EQ(page.worst_month_net_text(), "€ 1.500,00");
    EXPECT_TRUE(page.worst_month_negative());
    EXPECT_EQ(page.monthly_bars()->rows().size(), 12);
    // July's 1500 is the largest amount of the year, so its bar takes the full height.
    EXPECT_FLOAT_EQ(page.monthly_bars()->rows()[6].expense_fraction, 1.0f);
    ASSERT_EQ(page.category_breakdown()->rows().size(), 1);
    EXPECT_EQ(page.category_breakdown()->rows()[0].bar_color, QColor("#112233"));
    EXPECT_EQ(page.health_score(), 55);
    EXPECT_EQ(page.health_color(), QColor("#ffc700"));
    EXPECT_EQ(page.health_label(), "Redelijk");
    ASSERT_EQ(page.smart_insights()->rows().size(), 1);
    EXPECT_EQ(page.smart_insights()->rows()[0].message_text, "Jaar 2025");
}

TEST_F(InsightsLoad, EachFailedPartKeepsWhatThePageShowed)
{
    script_year(fake(), 2025, 1200, 1500);
    fake().on("GET", "/api/financial-health",
              ScriptedResponse::json(200, {{"score", 88}, {"labelKey", "good"}, {"factors", Json::array()}}));
    start_insights_load(load_context(), window(), 2025);
    InsightsState& page = *window().insights();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.insights_loading(); }, 5000));
    // The starting point for the second load: a score of 88 that the failing health request must
    // leave alone.
    ASSERT_EQ(page.health_score(), 88);

    // The forecast fails, the health and insights requests still run.
    fake().on("GET", "/api/forecast/inzicht?year=2026", ScriptedResponse::json(500, {{"error", "kapot"}}));
    // The target has no year, so this replaces the good answer scripted above for the same route.
    fake().on("GET", "/api/financial-health", ScriptedResponse::json(500, {{"error", "kapot"}}));
    fake().on("GET", "/api/transactions/insights?year=2026",
              ScriptedResponse::json(200, {{"insights", Json::array({{{"text", "nieuw"}}})}}));
    start_insights_load(load_context(), window(), 2026);
    // The busy flag has to clear even though two of the three requests fail, or the page would
    // keep showing that it is loading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.insights_loading(); }, 5000));

    // The heading moves to 2026 when the load starts, while the totals below it remain those of
    // 2025. The previous year stays 2024 for the same reason, as it changes together with the
    // forecast.
    EXPECT_EQ(page.insights_year_text(), "2026");
    EXPECT_EQ(page.insights_income_total_text(), "€ 1.200,00");
    EXPECT_EQ(page.insights_previous_year_text(), "2024");
    EXPECT_EQ(page.category_breakdown()->rows().size(), 1);
    EXPECT_EQ(page.health_score(), 88);
    EXPECT_EQ(page.health_label(), "Goed");
    ASSERT_EQ(page.smart_insights()->rows().size(), 1);
    EXPECT_EQ(page.smart_insights()->rows()[0].message_text, "nieuw");
    // Shows that the failed forecast did not end the load before its insights request.
    EXPECT_EQ(fake().count("GET", "/api/transactions/insights?year=2026"), 1u);
}

TEST_F(InsightsLoad, ASupersededYearIsDropped)
{
    script_year(fake(), 2024, 100, 0);
    script_year(fake(), 2025, 2500, 0);
    fake().hold_requests("/api/forecast/inzicht?year=2024");

    start_insights_load(load_context(), window(), 2024);
    // Ensures 2024 is waiting at the service before 2025 starts, so the older answer arrives last.
    ASSERT_TRUE(fake().wait_for_held(1));
    start_insights_load(load_context(), window(), 2025);
    InsightsState& page = *window().insights();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.insights_loading(); }, 5000));
    EXPECT_EQ(page.insights_income_total_text(), "€ 2.500,00");

    fake().release_held();
    // Waits on the insights request instead of the released forecast, so that both parts of the
    // old load have had their chance to reach the page. A leak would show € 100,00 or "Jaar 2024".
    settle_after("GET", "/api/transactions/insights?year=2024");
    EXPECT_EQ(page.insights_year_text(), "2025");
    EXPECT_EQ(page.insights_income_total_text(), "€ 2.500,00");
    EXPECT_EQ(page.smart_insights()->rows()[0].message_text, "Jaar 2025");
    // The late load must not touch the busy flag either, which belongs to the newer load.
    EXPECT_FALSE(page.insights_loading());
}

TEST_F(InsightsLoad, YearOverviewShowsTwelveRowsAndDropsASupersededYear)
{
    script_year(fake(), 2023, 1000, 1500);
    // An income of 1 and no expenses: if this year slipped through, the net total would read 1
    // instead of -500.
    script_year(fake(), 2022, 1, 0);
    fake().hold_requests("/api/forecast/inzicht?year=2022");

    start_year_overview_load(load_context(), window(), 2022);
    ASSERT_TRUE(fake().wait_for_held(1));
    start_year_overview_load(load_context(), window(), 2023);
    CalendarState& page = *window().calendar();
    EXPECT_TRUE(page.year_loading());
    EXPECT_EQ(page.year_text(), "2023");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.year_loading(); }, 5000));

    fake().release_held();
    settle_after("GET", "/api/forecast/inzicht?year=2022");
    // Asserted, not just expected, because the lines below index rows 1 and 6.
    ASSERT_EQ(page.year_rows()->rows().size(), 12);
    EXPECT_EQ(page.year_rows()->rows()[1].income_text, "€ 1.000,00");
    EXPECT_EQ(page.year_rows()->rows()[6].net_text, "\u2212€ 1.500,00");
    // 1000 - 1500 = -500. Unlike the insights page, the overview writes the minus sign into the
    // text.
    EXPECT_EQ(page.year_net_total_text(), "\u2212€ 500,00");
    EXPECT_EQ(page.year_text(), "2023");

    // A failed load clears the busy state and keeps the table.
    fake().on("GET", "/api/forecast/inzicht?year=2030", ScriptedResponse::json(503, {{"error", "later"}}));
    start_year_overview_load(load_context(), window(), 2030);
    // The flag is set as the load starts, so this wait cannot end on the idle state left by the
    // load before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.year_loading(); }, 5000));
    EXPECT_EQ(page.year_net_total_text(), "\u2212€ 500,00");
    EXPECT_EQ(page.year_rows()->rows()[1].income_text, "€ 1.000,00");
}

TEST_F(InsightsLoad, YearArrowsMoveOnlyTheirOwnPage)
{
    // The first three cells stay null, as the year arrows work on the last two. Both of these
    // start at 2025, so a step that moved the wrong page shows up as a changed value.
    const SharedCells cells{nullptr, nullptr, nullptr, std::make_shared<YearCell>(2025),
                            std::make_shared<YearCell>(2025)};
    install_year_navigation(window(), load_context(), cells);

    window().show_next_insights_year();
    EXPECT_EQ(cells.insights_year->get(), 2026);
    EXPECT_EQ(cells.overview_year->get(), 2025);
    EXPECT_EQ(window().insights()->insights_year_text(), "2026");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window().insights()->insights_loading(); }, 5000));
    EXPECT_EQ(fake().count("GET", "/api/forecast/inzicht?year=2026"), 1u);

    // The second step follows before any event is processed, so the load for 2024 is superseded at
    // once and the page must end on 2023.
    window().show_previous_overview_year();
    window().show_previous_overview_year();
    EXPECT_EQ(cells.overview_year->get(), 2023);
    EXPECT_EQ(cells.insights_year->get(), 2026);
    EXPECT_EQ(window().calendar()->year_text(), "2023");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window().calendar()->year_loading(); }, 5000));
    EXPECT_EQ(fake().count("GET", "/api/forecast/inzicht?year=2023"), 1u);

    window().show_previous_insights_year();
    EXPECT_EQ(cells.insights_year->get(), 2025);
    window().show_next_overview_year();
    EXPECT_EQ(cells.overview_year->get(), 2024);
    // The last step went forward from 2023 to 2024. Waiting here lets that overview load finish
    // before the test ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window().calendar()->year_loading(); }, 5000));
}
