// The insights preview and the year and month arrows in the whole program, against the demo account.
#include "core/format/dates.hpp"
#include "core/format/decimal.hpp"
#include "program_fixture.hpp"

using tellura::testing::DemoData;

namespace {

// Lets a test begin with an account that is already signed in, as a second run of the program, so
// that the requests it counts are those of that run alone.
class YearAndMonthPages : public ProgramFixture {
protected:
    // Signs the demo account in through the form, then starts the program again from the stored session.
    void start_signed_in(std::vector<std::string> arguments)
    {
        start();
        type_into("user_box", QString::fromUtf8(DemoData::username));
        type_into("password_box", QString::fromUtf8(DemoData::password));
        press_enter();
        // Signing in finishes some time after the key press; stopping before the dashboard shows
        // could leave no session to start from. A failed ASSERT leaves only this helper, which is
        // why the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
        stop();
        // Cleared between stop() and start(), when neither run can add to the list.
        fake().clear_requests();
        start(std::move(arguments));
    }

    static std::string year_text(std::int32_t year) { return tellura::integer_text(year); }
};

} // namespace

TEST_F(YearAndMonthPages, TheInsightsPreviewLoadsTheCurrentYearAndTheArrowsMoveOnlyTheirPage)
{
    ASSERT_NO_FATAL_FAILURE(start_signed_in({"--preview-inzicht"}));
    const std::int32_t this_year = tellura::today_date().year;
    tellura::app::InsightsState& insights = *window().insights();
    EXPECT_EQ(window().session()->page(), QStringLiteral("inzicht"));
    // Not loading is also true before a load has begun, so the twelve monthly bars are awaited as
    // well.
    ASSERT_TRUE(
        wait_for([&] { return !insights.insights_loading() && insights.monthly_bars()->rowCount() == 12; }));
    EXPECT_EQ(insights.insights_year_text().toStdString(), year_text(this_year));
    EXPECT_NE(insights.insights_income_total_text(), QStringLiteral("—"));
    EXPECT_FALSE(insights.health_label().isEmpty());
    // Exactly one: a second request for the same year would fail here.
    EXPECT_EQ(fake().count("GET", "/api/forecast/inzicht?year=" + year_text(this_year)), 1u);

    window().show_next_insights_year();
    // The label moves at once, before the new year's figures are in. From 2025 it reads 2026, and
    // the overview's year stays 2025.
    EXPECT_EQ(insights.insights_year_text().toStdString(), year_text(this_year + 1));
    ASSERT_TRUE(wait_for([&] { return !insights.insights_loading(); }));
    EXPECT_EQ(app_->cells().insights_year->get(), this_year + 1);
    EXPECT_EQ(app_->cells().overview_year->get(), this_year);

    window().show_previous_overview_year();
    ASSERT_TRUE(wait_for([&] { return !window().calendar()->year_loading(); }));
    EXPECT_EQ(window().calendar()->year_text().toStdString(), year_text(this_year - 1));
    EXPECT_EQ(window().calendar()->year_rows()->rowCount(), 12);
    // After stepping the overview back the two years are two apart, such as 2026 and 2024, so
    // neither arrow moved the other page.
    EXPECT_EQ(app_->cells().insights_year->get(), this_year + 1);
}

TEST_F(YearAndMonthPages, TheCalendarArrowsStepMonthsAndDrawTheirGrid)
{
    ASSERT_NO_FATAL_FAILURE(start_signed_in({}));
    tellura::app::CalendarState& calendar = *window().calendar();
    const tellura::CivilDate today = tellura::today_date();

    window().show_next_calendar_month();
    const tellura::YearMonth next = app_->cells().calendar_month->get();
    // next_month() also carries into the next year: December 2025 becomes January 2026, for which
    // the zero-based index below is 0.
    EXPECT_EQ(next, tellura::next_month({today.year, today.month}));
    EXPECT_EQ(calendar.calendar_month_index(), int(next.month) - 1);
    EXPECT_FALSE(calendar.calendar_is_current_month());
    // Four weeks is the least a month can take: a February of 28 days that starts on the first
    // weekday.
    ASSERT_TRUE(wait_for([&] { return calendar.calendar_days()->rowCount() >= 4; }));

    window().show_previous_calendar_month();
    EXPECT_TRUE(calendar.calendar_is_current_month());
    // The demo account has entries in today's month.
    ASSERT_TRUE(wait_for([&] {
        // Runs again on each try of wait_for, reading the rows afresh, so entries that arrive
        // after the empty grid are still found.
        for (const auto& week : calendar.calendar_days()->rows()) {
            for (const auto& day : week.days) {
                if (day.has_entries)
                    return true;
            }
        }
        return false;
    }));
}
