// The dashboard end to end against the fake service: the bootstrap's month, one load's writes, the month
// arrows, superseded and failed loads, and a window that goes away while a load runs.
#include "app/handlers/dashboard_month_handlers.hpp"
#include "app/loads/dashboard_load.hpp"
#include "app/loads/session_bootstrap.hpp"
#include "app/support/app_fixture.hpp"
#include "core/support/fixed_wall_clock.hpp"
#include "fake_service/png_image.hpp"

using namespace tellura::app;
using tellura::YearMonth;
using tellura::testing::ScriptedResponse;
using tellura::testing::TransactionSeed;
using Json = nlohmann::json;

namespace {

// `paid` is a number, not a boolean, and `displayDate` repeats `date`. The description is built
// from the id, so entry 1 reads "entry 1".
Json entry_json(std::int64_t id, const char* type, double amount, int paid, const char* date)
{
    return Json{{"id", id},
                {"type", type},
                {"amount", amount},
                {"paid", paid},
                {"date", date},
                {"displayDate", date},
                {"description", "entry " + std::to_string(id)}};
}

// A calendar month of one income entry of the given amount.
ScriptedResponse month_with_income(double amount)
{
    // With a single income entry, the month's income total equals `amount`. Tests use that to tell
    // which answer is on screen, for example 111 for March and 222 for April.
    return ScriptedResponse::json(
        200, Json{{"customDay", 1},
                  {"start", ""},
                  {"end", ""},
                  {"transactions", Json::array({entry_json(1, "income", amount, 0, "2025-03-01")})}});
}

class DashboardLoad : public tellura::test::AppFixture {
protected:
    DashboardLoad()
        : AppFixture({.service = Service::empty, .workers = 4, .window = true})
    {
    }

    DashboardState& dashboard() { return *window().dashboard(); }

    void load_and_wait()
    {
        // The loading flag must be up when the start call returns. Otherwise the wait below would
        // end at once and the test would read the figures from before the load.
        start_dashboard_load(load_context(), window(), cells_.dashboard_month);
        ASSERT_TRUE(dashboard().dashboard_loading());
        ASSERT_TRUE(wait_for([&] { return !dashboard().dashboard_loading(); }));
    }

    // The target includes the query, so tests can check which calendar month was requested. It is
    // empty when no such request was made.
    std::string last_month_asked() const
    {
        const auto request = fake().last_request("GET", "/api/transactions");
        return request ? request->target : std::string();
    }
};

TEST_F(DashboardLoad, OneLoadWritesTheHeaderTheUserTheCardsAndTheLists)
{
    // Today is fixed at 2 April 2025. That date lies within the budget month shown, which is what
    // the current-month check further down relies on.
    const tellura::test::FixedWallClock clock(tellura::CivilDate{2025, 4, 2});
    const auto user = sign_in({.username = "anna",
                               .email = "anna@tellura.test",
                               .password = "Wachtwoord-2024!",
                               .custom_start_day = 25});
    fake().state().set_avatar(user, "/uploads/avatars/anna.png", tellura::testing::tiny_png());
    auto& state = fake().state();
    // With start day 25, April's budget runs from 25 March to 24 April. The salary of 28 March
    // therefore counts for April, while the expense of 10 March falls before the period.
    state.add_transaction(user,
                          {.type = "income", .description = "Salaris", .amount = 1000, .date = "2025-03-28"});
    // The paid date equals the entry's own date, which puts this expense among the paid payments.
    // The next one has no paid date and ends up as due.
    state.add_transaction(user, {.type = "expense",
                                 .description = "Huur",
                                 .amount = 300,
                                 .date = "2025-04-01",
                                 .paid_dates = {"2025-04-01"}});
    state.add_transaction(user, {.type = "expense",
                                 .description = "Stroom",
                                 .amount = 200,
                                 .date = "2025-04-10",
                                 .is_incasso = true});
    state.add_transaction(
        user, {.type = "expense", .description = "Vorige periode", .amount = 7, .date = "2025-03-10"});

    // As after the bootstrap: the start day is known, the dashboard shows the budget month April 2025.
    tellura::set_period_start_day(25);
    cells_.dashboard_month->set({2025, 4});
    load_and_wait();

    EXPECT_EQ(last_month_asked(), "/api/transactions?year=2025&month=3")
        << "April's budget runs from 25 March";
    // The header's month index counts from zero, so April is 3. The request's month counts from
    // one, so its 3 is March, the calendar month in which April's budget begins.
    EXPECT_EQ(dashboard().dashboard_month_index(), 3);
    EXPECT_EQ(dashboard().dashboard_year_text(), QStringLiteral("2025"));
    EXPECT_TRUE(dashboard().dashboard_is_current_month()) << "2 April lies in April's budget";
    EXPECT_EQ(dashboard().dashboard_period_text(), QStringLiteral("25 mrt – 24 apr"));

    EXPECT_EQ(window().session()->user_name(), QStringLiteral("anna"));
    EXPECT_EQ(window().account()->user_email(), QStringLiteral("anna@tellura.test"));
    // The account's counts cover the expense from the previous period too, giving 3 costs, while
    // the month's lists below hold 2.
    EXPECT_EQ(window().account()->account_counts_text(), QStringLiteral("3 kosten · 1 inkomsten"));
    EXPECT_EQ(window().account()->period_start_day_text(), QStringLiteral("25"));
    EXPECT_TRUE(window().session()->has_avatar());
    EXPECT_EQ(window().session()->avatar_image().size(), QSize(2, 2));
    EXPECT_EQ(tellura::period_start_day(), 25);

    EXPECT_EQ(dashboard().month_income_total_text(), QStringLiteral("€ 1.000,00"));
    EXPECT_EQ(dashboard().month_spent_total_text(), QStringLiteral("€ 300,00"));
    EXPECT_EQ(dashboard().month_due_total_text(), QStringLiteral("€ 200,00"));
    EXPECT_EQ(dashboard().month_due_count(), 1);
    // Available is income minus both paid and due expenses: 1000 - 300 - 200 = 500. The savings
    // rate is that amount as a percentage of income: 500 of 1000 is 50.
    EXPECT_EQ(dashboard().month_available_text(), QStringLiteral("€ 500,00"));
    EXPECT_EQ(dashboard().month_savings_rate(), 50);
    EXPECT_TRUE(dashboard().month_has_income());
    EXPECT_FALSE(dashboard().month_available_negative());

    ASSERT_EQ(dashboard().due_payments()->rows().size(), 1);
    EXPECT_EQ(dashboard().due_payments()->rows()[0].description, QStringLiteral("Stroom"));
    EXPECT_EQ(dashboard().due_payments()->rows()[0].date_line, QStringLiteral("10-04-2025  ·  Incasso"));
    ASSERT_EQ(dashboard().paid_payments()->rows().size(), 1);
    EXPECT_EQ(dashboard().paid_payments()->rows()[0].description, QStringLiteral("Huur"));
    // This list holds the period's expenses, paid and due together. Stroom of 10 April comes
    // before Huur of 1 April, and the expense of 10 March is left out.
    ASSERT_EQ(dashboard().dashboard_rows_c()->rows().size(), 2);
    EXPECT_EQ(dashboard().dashboard_rows_c()->rows()[0].description, QStringLiteral("Stroom"))
        << "newest first";
    ASSERT_EQ(dashboard().dashboard_rows_d()->rows().size(), 1);
    EXPECT_EQ(dashboard().dashboard_rows_d()->rows()[0].description, QStringLiteral("Salaris"));
}

TEST_F(DashboardLoad, MonthArrowsCrossYearEndsAndAskForTheBudgetMonthsCalendarMonth)
{
    sign_in({.username = "anna",
             .email = "anna@tellura.test",
             .password = "Wachtwoord-2024!",
             .custom_start_day = 25});
    tellura::set_period_start_day(25);
    install_dashboard_month_handlers(window(), load_context(), cells_.dashboard_month);

    struct Step {
        YearMonth from;
        bool next;
        YearMonth shown;
        const char* asked;
    };
    // With start day 25 a budget month begins in the calendar month before it. December 2024 is
    // asked for as month 11 of 2024, and January 2025 as month 12 of 2024. The second and third
    // steps reach January from either side and must ask for the same month.
    const Step steps[] = {
        {{2025, 1}, false, {2024, 12}, "/api/transactions?year=2024&month=11"},
        {{2024, 12}, true, {2025, 1}, "/api/transactions?year=2024&month=12"},
        {{2025, 2}, false, {2025, 1}, "/api/transactions?year=2024&month=12"},
        {{2025, 12}, true, {2026, 1}, "/api/transactions?year=2025&month=12"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.asked);
        // Setting the cell only places the starting point; the arrow is what moves the month and
        // starts the load.
        cells_.dashboard_month->set(step.from);
        if (step.next)
            window().show_next_dashboard_month();
        else
            window().show_previous_dashboard_month();
        // The cell and the header are checked before any waiting, so an arrow must move both at
        // once and not when the answer arrives.
        EXPECT_EQ(cells_.dashboard_month->get(), step.shown);
        EXPECT_EQ(dashboard().dashboard_month_index(), int(step.shown.month) - 1);
        EXPECT_EQ(dashboard().dashboard_year_text(), QString::number(step.shown.year));
        ASSERT_TRUE(wait_for([&] { return !dashboard().dashboard_loading(); }));
        EXPECT_EQ(last_month_asked(), step.asked);
    }

    // With calendar months the month asked is the month shown (the scripted details carry no start day).
    tellura::set_period_start_day(1);
    fake().on("GET", "/api/userDetails", ScriptedResponse::json(200, Json{{"username", "anna"}}));
    cells_.dashboard_month->set({2024, 12});
    window().show_next_dashboard_month();
    ASSERT_TRUE(wait_for([&] { return !dashboard().dashboard_loading(); }));
    EXPECT_EQ(last_month_asked(), "/api/transactions?year=2025&month=1");
    EXPECT_EQ(tellura::period_start_day(), 1) << "details without a start day mean calendar months";
}

// Only March's answer is held back, so April's, asked for later, arrives first. The two income
// amounts show which answer was applied.
TEST_F(DashboardLoad, AMonthLeftBeforeItsAnswerArrivedNeverOverwritesTheNewerMonth)
{
    sign_in();
    fake().on("GET", "/api/transactions?year=2025&month=3", month_with_income(111).held_back());
    fake().on("GET", "/api/transactions?year=2025&month=4", month_with_income(222));
    install_dashboard_month_handlers(window(), load_context(), cells_.dashboard_month);

    cells_.dashboard_month->set({2025, 3});
    start_dashboard_load(load_context(), window(), cells_.dashboard_month);
    // March's request must have reached the service before the arrow is pressed, so that two loads
    // really overlap.
    ASSERT_TRUE(fake().wait_for_held(1));
    window().show_next_dashboard_month();
    ASSERT_TRUE(
        wait_for([&] { return dashboard().month_income_total_text() == QStringLiteral("€ 222,00"); }));
    // March's request is still open at this point, yet loading has ended: the flag follows the
    // newest load, not the number of open requests.
    EXPECT_FALSE(dashboard().dashboard_loading());

    // March's answer comes in afterwards and is dropped: April stays, figures and header alike.
    fake().release_held();
    settle();
    EXPECT_EQ(dashboard().month_income_total_text(), QStringLiteral("€ 222,00"));
    EXPECT_EQ(dashboard().dashboard_month_index(), 3);
    EXPECT_FALSE(dashboard().dashboard_loading());
}

TEST_F(DashboardLoad, FailedRequestsKeepWhatWasShownAndHideThePicture)
{
    const auto user = sign_in();
    fake().state().set_avatar(user, "/uploads/avatars/anna.png", tellura::testing::tiny_png());
    fake().on("GET", "/api/transactions", month_with_income(100));
    cells_.dashboard_month->set({2025, 3});
    // A complete load comes first, so there are figures, texts and a picture that the failures
    // below can keep or remove.
    load_and_wait();
    ASSERT_EQ(dashboard().month_income_total_text(), QStringLiteral("€ 100,00"));
    ASSERT_TRUE(window().session()->has_avatar());

    // Nothing arrives: every figure, list and user text stays; only the picture goes.
    fake().on("GET", "/api/userDetails", ScriptedResponse::json(500, Json{{"error", "Stuk"}}));
    fake().on("GET", "/api/transactions", ScriptedResponse::json(500, Json{{"error", "Stuk"}}));
    load_and_wait();
    EXPECT_EQ(window().session()->user_name(), QStringLiteral("anna"));
    EXPECT_EQ(window().account()->user_email(), QStringLiteral("anna@tellura.test"));
    EXPECT_FALSE(window().session()->has_avatar());
    EXPECT_EQ(dashboard().month_income_total_text(), QStringLiteral("€ 100,00"));
    EXPECT_EQ(dashboard().dashboard_rows_d()->rows().size(), 1);

    // The details fail but the month arrives: the month's figures update, the user's texts stay.
    fake().on("GET", "/api/transactions", month_with_income(250));
    // The two requests succeed or fail on their own: a failed details request must not stop the
    // month's answer from being shown.
    load_and_wait();
    EXPECT_EQ(dashboard().month_income_total_text(), QStringLiteral("€ 250,00"));
    EXPECT_EQ(window().session()->user_name(), QStringLiteral("anna"));
    EXPECT_FALSE(window().session()->has_avatar());
}

TEST_F(DashboardLoad, StockAvatarsAreNotFetched)
{
    const auto user = sign_in();
    // The file name decides here. A picture exists under this path, but a name like "user-17.png"
    // counts as a stock avatar, whereas "anna.png" in the tests above is fetched.
    fake().state().set_avatar(user, "/uploads/avatars/user-17.png", tellura::testing::tiny_png());
    load_and_wait();
    EXPECT_FALSE(window().session()->has_avatar());
    EXPECT_EQ(fake().count("GET", "/uploads/*"), 0u);
}

TEST_F(DashboardLoad, AWindowClosedDuringTheLoadLetsTheLoadFinishUnseen)
{
    sign_in();
    fake().hold_requests("/api/userDetails");
    start_dashboard_load(load_context(), window(), cells_.dashboard_month);
    ASSERT_TRUE(fake().wait_for_held(1));
    // The window is destroyed while the details request is held. From here on the test looks at
    // the service's log alone, as there is no window left to ask.
    main_window_.reset();
    fake().release_held();
    ASSERT_TRUE(wait_for([&] { return fake().count("GET", "/api/transactions") == 1; }));
    // Results the load still posts run here, with no window to receive them; the test passes if
    // that goes through without trouble.
    settle();
}

TEST_F(DashboardLoad, BootstrapPutsTheDashboardOnTodaysBudgetMonth)
{
    sign_in({.username = "anna",
             .email = "anna@tellura.test",
             .password = "Wachtwoord-2024!",
             .custom_start_day = 25});
    const tellura::test::FixedWallClock clock(tellura::CivilDate{2025, 12, 26});

    start_session_bootstrap(load_context(), window(), cells_.dashboard_month);
    // The month's request is awaited before the loading flag. While the bootstrap is still reading
    // the start day the flag may not be up yet, and a wait on it alone could end too early.
    ASSERT_TRUE(wait_for([&] { return fake().count("GET", "/api/transactions") == 1; }));
    ASSERT_TRUE(wait_for([&] { return !dashboard().dashboard_loading(); }));
    EXPECT_EQ(tellura::period_start_day(), 25);
    // 26 December is past start day 25, so today belongs to the budget month that begins on 25
    // December, which is January 2026. The request still asks for December 2025, where that period
    // starts.
    EXPECT_EQ(cells_.dashboard_month->get(), (YearMonth{2026, 1})) << "from 25 December on, January's budget";
    EXPECT_EQ(dashboard().dashboard_month_index(), 0);
    EXPECT_EQ(dashboard().dashboard_year_text(), QStringLiteral("2026"));
    EXPECT_EQ(last_month_asked(), "/api/transactions?year=2025&month=12");
    EXPECT_EQ(fake().count("GET", "/api/userDetails"), 2u)
        << "once to learn the start day, once for the load";
}

TEST_F(DashboardLoad, AFailedBootstrapFallsBackToTodaysCalendarMonth)
{
    sign_in({.username = "anna",
             .email = "anna@tellura.test",
             .password = "Wachtwoord-2024!",
             .custom_start_day = 25});
    // The start day and the month are both given values that must be replaced, so the test can
    // tell a real fallback from state that was simply left alone.
    tellura::set_period_start_day(25);
    cells_.dashboard_month->set({2000, 1});
    fake().on("GET", "/api/userDetails", ScriptedResponse::json(500, Json{{"error", "Stuk"}}));
    const tellura::test::FixedWallClock clock(tellura::CivilDate{2025, 12, 26});

    start_session_bootstrap(load_context(), window(), cells_.dashboard_month);
    ASSERT_TRUE(wait_for([&] { return fake().count("GET", "/api/transactions") == 1; }));
    ASSERT_TRUE(wait_for([&] { return !dashboard().dashboard_loading(); }));
    // The user's own start day is 25, but it could not be read, so 1 is used. With 25, the 26th of
    // December would give January 2026; with calendar months it stays December 2025.
    EXPECT_EQ(tellura::period_start_day(), 1);
    EXPECT_EQ(cells_.dashboard_month->get(), (YearMonth{2025, 12}));
    EXPECT_TRUE(dashboard().dashboard_is_current_month());
    EXPECT_EQ(last_month_asked(), "/api/transactions?year=2025&month=12");
}

TEST_F(DashboardLoad, ABootstrapOfAUserWhoSignedOutMovesNothing)
{
    sign_in();
    // January 2000 is far from today's month, so a bootstrap that still moved the dashboard would
    // show.
    cells_.dashboard_month->set({2000, 1});
    fake().hold_requests("/api/userDetails");
    start_session_bootstrap(load_context(), window(), cells_.dashboard_month);
    ASSERT_TRUE(fake().wait_for_held(1));
    scope_->end();
    fake().release_held();
    settle();
    EXPECT_EQ(cells_.dashboard_month->get(), (YearMonth{2000, 1}));
    // The bootstrap must stop before its second step as well: with the user gone, no month is
    // requested.
    EXPECT_EQ(fake().count("GET", "/api/transactions"), 0u);
}

} // namespace
