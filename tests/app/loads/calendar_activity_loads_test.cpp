/*
 * Starts calendar and activity loads against the fake service and reads the outcome from the
 * window's page state. A load is started on the test's own thread, its requests are answered
 * through the pool, and the page changes while a QTest wait lets the UI thread handle results.
 * Checks for a visible change wait on the page. Checks that nothing changed first wait for the
 * named request to be answered, as an untouched page looks the same before and after. The period
 * start day and the current language outlive a single load, so both have to be put back.
 */
#include "app/handlers/calendar_handlers.hpp"
#include "app/loads/activity_load.hpp"
#include "app/loads/calendar_load.hpp"
#include "app/support/app_fixture.hpp"
#include "core/format/budget_month.hpp"
#include "core/format/dates.hpp"
#include "core/support/fixed_wall_clock.hpp"
#include "core/text/language.hpp"

using namespace tellura;
using namespace tellura::app;
using Json = nlohmann::json;
using tellura::testing::ScriptedResponse;

namespace {

// Matches on the drawn number and returns the first hit, or null when no cell carries it, as
// before the first load. The result points into the page's rows, so look the day up again after a
// load has redrawn the month.
const CalendarDayData* find_day(const CalendarState& page, int day)
{
    for (const CalendarWeekData& week : page.calendar_days()->rows()) {
        for (const CalendarDayData& cell : week.days) {
            if (cell.day_text == QString::number(day))
                return &cell;
        }
    }
    return nullptr;
}

// The month goes in without a leading zero: {2026, 1} gives "/api/transactions?year=2026&month=1".
// The fake counts requests by this exact text.
std::string month_target(const YearMonth& month)
{
    return "/api/transactions?year=" + std::to_string(month.year) + "&month=" + std::to_string(month.month);
}

// A signed-in client, a window and the pool that the loads run on.
class PageLoads : public test::AppFixture {
protected:
    // Two workers let a second load finish while the first one's request is still held at the
    // fake, which the test of a superseded month depends on.
    PageLoads()
        : AppFixture({.service = Service::signed_in, .workers = 2, .window = true})
    {
    }
};

} // namespace

using CalendarLoad = PageLoads;

TEST_F(CalendarLoad, DrawsTheMonthsEntriesFromTheService)
{
    fake().state().add_transaction(user_id_, {.type = "income", .amount = 100, .date = "2025-03-10"});
    fake().state().add_transaction(user_id_, {.type = "expense", .amount = 30, .date = "2025-03-10"});
    fake().state().add_transaction(user_id_, {.type = "expense", .amount = 12.5, .date = "2025-03-11"});

    start_calendar_load(load_context(), window(), {2025, 3});
    CalendarState& page = *window().calendar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.calendar_days()->rowCount() > 0; }, 5000));

    // Weeks start on Monday, so five cells precede the 1st and 5 + 31 = 36 cells need a sixth row.
    EXPECT_EQ(page.calendar_days()->rowCount(), 6); // 1 March 2025 is a Saturday
    const CalendarDayData* tenth = find_day(page, 10);
    ASSERT_NE(tenth, nullptr);
    // The cell shows the day's net, 100 - 30 = 70, while the flags still report both kinds of
    // entry.
    EXPECT_EQ(tenth->amount_text, "+€ 70,00");
    EXPECT_TRUE(tenth->has_income && tenth->has_expenses && tenth->has_expense_due);
    EXPECT_EQ(find_day(page, 11)->amount_text, "\u2212€ 12,50");
    EXPECT_FALSE(find_day(page, 12)->has_entries);
    // With start day 1 the period equals the calendar month, so one request is enough.
    EXPECT_EQ(fake().count("GET", "/api/transactions?year=2025&month=3"), 1u);
}

// With a start day of 15 the service answers month 3 with 15 March – 14 April, so the 3rd of March is only
// in its answer for month 2.
TEST_F(CalendarLoad, WithAStartDayTheMonthsFirstDaysComeFromThePeriodBefore)
{
    // The service and the client each keep a start day. This one decides which dates an answer
    // holds, the next line which months the load asks for.
    fake().state().set_custom_start_day(user_id_, 15);
    set_period_start_day(15); // the fixture puts it back
    fake().state().add_transaction(user_id_, {.type = "expense", .amount = 12.5, .date = "2025-03-03"});
    fake().state().add_transaction(user_id_, {.type = "income", .amount = 100, .date = "2025-03-20"});
    // This entry and the next fall inside the two periods but outside March, on day numbers March
    // also uses. Matching by day number alone would turn the 20th into 100 + 7 = 107 and the 3rd
    // into 9 - 12,50 = -3,50.
    fake().state().add_transaction(user_id_, {.type = "income", .amount = 7, .date = "2025-02-20"});
    fake().state().add_transaction(user_id_, {.type = "income", .amount = 9, .date = "2025-04-03"});

    start_calendar_load(load_context(), window(), {2025, 3});
    CalendarState& page = *window().calendar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.calendar_days()->rowCount() > 0; }, 5000));

    EXPECT_EQ(find_day(page, 3)->amount_text, "\u2212€ 12,50");
    EXPECT_EQ(find_day(page, 20)->amount_text, "+€ 100,00");
    // Dates of other months in the two answers stay off the grid.
    int days_with_entries = 0;
    for (const CalendarWeekData& week : page.calendar_days()->rows())
        for (const CalendarDayData& day : week.days)
            days_with_entries += day.has_entries ? 1 : 0;
    EXPECT_EQ(days_with_entries, 2);
    EXPECT_EQ(fake().count("GET", "/api/transactions?year=2025&month=3"), 1u);
    EXPECT_EQ(fake().count("GET", "/api/transactions?year=2025&month=2"), 1u);
}

TEST_F(CalendarLoad, TheTwoAnswersCountASharedEntryOnceAndEitherFailingEmptiesTheMonth)
{
    set_period_start_day(15); // the fixture puts it back
    const std::string february = "/api/transactions?year=2025&month=2";
    const std::string march = "/api/transactions?year=2025&month=3";
    // Both answers carry the rent, and each adds one near-duplicate. Day 10 must come to 10 + 1 =
    // 11: counting the rent twice gives 21, and merging by date alone loses the 1. Merging by id
    // alone would lose the 4 on day 11.
    const Json rent = {{"id", 5}, {"type", "expense"}, {"amount", 10}, {"date", "2025-03-10"}};
    const Json same_id_other_day = {{"id", 5}, {"type", "expense"}, {"amount", 4}, {"date", "2025-03-11"}};
    const Json other_id_same_day = {{"id", 6}, {"type", "expense"}, {"amount", 1}, {"date", "2025-03-10"}};
    // Each round begins with two good answers, without the 500 that the round before put in place.
    const auto serve_both = [&] {
        fake().clear_routes();
        const auto answer = [](const Json& transactions) {
            return ScriptedResponse::json(200, {{"customDay", 15}, {"transactions", transactions}});
        };
        fake().on("GET", february, answer({rent, same_id_other_day}));
        fake().on("GET", march, answer({rent, other_id_same_day}));
    };
    CalendarState& page = *window().calendar();
    const auto day_has_entries = [&](int day) {
        const CalendarDayData* cell = find_day(page, day);
        return cell != nullptr && cell->has_entries;
    };

    for (const std::string& failing : {february, march}) {
        SCOPED_TRACE(failing);
        serve_both();
        start_calendar_load(load_context(), window(), {2025, 3});
        // Waiting for rows would end at once in the second round, since the failed load before it
        // left an empty month drawn. An entry on the 10th appears only once the new answers are
        // in.
        ASSERT_TRUE(QTest::qWaitFor([&] { return day_has_entries(10); }, 5000));
        EXPECT_EQ(find_day(page, 10)->amount_text, "\u2212€ 11,00") << "the rent once, the other entry too";
        EXPECT_EQ(find_day(page, 11)->amount_text, "\u2212€ 4,00");

        fake().on("GET", failing, ScriptedResponse::json(500, {{"error", "kapot"}}));
        // Counted before the load starts: its request may reach the service before the next line runs.
        const std::size_t asked = fake().count("GET", failing);
        start_calendar_load(load_context(), window(), {2025, 3});
        // The count covers the whole test, so the good load's request is already in it and the
        // failing one is the next.
        settle_after("GET", failing, asked + 1);
        // The other answer still arrives with the rent in it, yet nothing of it is shown: half a
        // month would pass for a complete one.
        EXPECT_FALSE(day_has_entries(10));
        EXPECT_FALSE(day_has_entries(11));
        EXPECT_NE(find_day(page, 31), nullptr) << "the month is still drawn";
    }
}

TEST_F(CalendarLoad, AFailedLoadDrawsTheMonthEmptyAndASupersededMonthIsDropped)
{
    fake().state().add_transaction(user_id_, {.type = "income", .amount = 5, .date = "2025-05-02"});
    fake().on("GET", "/api/transactions?year=2025&month=6",
              ScriptedResponse::json(500, {{"error", "kapot"}}));
    fake().hold_requests("/api/transactions?year=2025&month=5");

    start_calendar_load(load_context(), window(), {2025, 5});
    // May's request must be under way before June starts, so that its answer really does come
    // late.
    ASSERT_TRUE(fake().wait_for_held(1));
    start_calendar_load(load_context(), window(), {2025, 6});
    CalendarState& page = *window().calendar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.calendar_days()->rowCount() > 0; }, 5000));
    // Six cells precede the 1st, so 6 + 30 = 36 cells fill six rows, while May needs 3 + 31 = 34
    // cells and five. The row count therefore tells which month is drawn.
    EXPECT_EQ(page.calendar_days()->rowCount(), 6); // June 2025: a Sunday first (May would take five weeks)
    ASSERT_NE(find_day(page, 30), nullptr);
    EXPECT_FALSE(find_day(page, 2)->has_entries);

    fake().release_held();
    // Without this wait the checks below could pass before May's answer was handled. If it got
    // through, there would be five rows and an entry on the 2nd.
    settle_after("GET", "/api/transactions?year=2025&month=5");
    EXPECT_EQ(page.calendar_days()->rowCount(), 6);
    EXPECT_FALSE(find_day(page, 2)->has_entries);
}

TEST_F(CalendarLoad, ArrowsStepAcrossTheYearAndThePageReturnsToTodaysMonth)
{
    auto cell = std::make_shared<YearMonthCell>(YearMonth{2025, 12});
    install_calendar_navigation(window(), load_context(), cell);
    CalendarState& page = *window().calendar();

    window().show_next_calendar_month();
    EXPECT_EQ(cell->get(), (YearMonth{2026, 1}));
    // The page's month index counts from zero while YearMonth counts from one, so January is 0 and
    // December 11.
    EXPECT_EQ(page.calendar_month_index(), 0);
    EXPECT_EQ(page.calendar_year_text(), "2026");
    settle_after("GET", month_target({2026, 1}));

    window().show_previous_calendar_month();
    EXPECT_EQ(cell->get(), (YearMonth{2025, 12}));
    EXPECT_EQ(page.calendar_month_index(), 11);
    EXPECT_EQ(page.calendar_year_text(), "2025");
    settle_after("GET", month_target({2025, 12}));

    // Pins today to 14 September 2025 until the test ends, so the later return to today's month
    // and the mark on today do not depend on the day the test runs.
    const test::FixedWallClock clock(CivilDate{2025, 9, 14});
    const YearMonth current{2025, 9};
    show_current_calendar_month(load_context(), window(), cell);
    EXPECT_EQ(cell->get(), current);
    EXPECT_TRUE(page.calendar_is_current_month());
    EXPECT_EQ(page.calendar_month_index(), 8);
    settle_after("GET", month_target(current));
    int marked = 0;
    for (const CalendarWeekData& week : page.calendar_days()->rows()) {
        for (const CalendarDayData& day : week.days)
            marked += day.is_today ? 1 : 0;
    }
    // One mark in the whole grid: today must not be flagged a second time in another cell.
    EXPECT_EQ(marked, 1);

    window().show_next_calendar_month();
    EXPECT_FALSE(page.calendar_is_current_month());
    // Showing the page again returns it to today's month.
    start_calendar_load(load_context(), window(), cell);
    EXPECT_EQ(cell->get(), current);
    EXPECT_TRUE(page.calendar_is_current_month());
    // September is asked for twice in this test, by the jump to the current month and by this
    // load, hence the 2.
    settle_after("GET", month_target(current), 2);
}

using ActivityLoad = PageLoads;

TEST_F(ActivityLoad, ComposesTheFeedInTheCurrentLanguageAndKeepsItOnFailure)
{
    fake().state().add_activity(user_id_, {{"type", "transaction"},
                                           {"color", "danger"},
                                           {"titleKey", "txDeleted"},
                                           {"titleParams", {{"description", "Fiets"}}},
                                           {"detailKey", "txDeletedDetail"},
                                           {"detailParams", {{"sign", "-"}, {"amount", "12,50"}}},
                                           {"by", "Anna"},
                                           {"at", "2024-03-05T09:12:00Z"}});
    // Has no type, colour, detail or name, so the feed must also take an entry with just a title.
    fake().state().add_activity(user_id_,
                                {{"titleKey", "sharingInvited"}, {"titleParams", {{"email", "b@x.nl"}}}});

    const std::int32_t language_before = current_language();
    set_current_language(kLanguageEnglish);
    start_activity_load(load_context(), window());
    CalendarState& page = *window().calendar();
    const bool arrived = QTest::qWaitFor([&] { return page.activity_rows()->rowCount() == 2; }, 5000);
    // Restored before the assertion, because a failing ASSERT leaves the test at once and English
    // would stay set for the tests that follow. The rows already hold their composed texts by
    // then.
    set_current_language(language_before);
    ASSERT_TRUE(arrived);

    // The service's order: the newest entry first.
    const auto& rows = page.activity_rows()->rows();
    // U+2068 and U+2069 isolate the inserted value, so that right-to-left text in it cannot
    // reorder the sentence around it.
    EXPECT_EQ(rows[0].title_text, QString::fromUtf8("Invitation sent to \u2068b@x.nl\u2069"));
    EXPECT_EQ(rows[1].title_text, QString::fromUtf8("Transaction deleted: \u2068Fiets\u2069"));
    // The sign comes from the entry's own parameters, so this is a plain hyphen and not the U+2212
    // that the calendar cells use.
    EXPECT_EQ(rows[1].detail_text, "-€ 12,50");
    EXPECT_EQ(rows[1].byline_text, QString::fromUtf8("5 mrt  \u00b7  \u2068Anna\u2069"));
    EXPECT_EQ(rows[1].accent_color, QColor("#ff5757"));

    fake().on("GET", "/api/activity", ScriptedResponse::json(500, {{"error", "kapot"}}));
    start_activity_load(load_context(), window());
    // The second request for this target: the first one filled the feed. A failure leaves those
    // two rows standing, whereas a failed calendar load empties its month.
    settle_after("GET", "/api/activity", 2);
    EXPECT_EQ(page.activity_rows()->rowCount(), 2);
}
