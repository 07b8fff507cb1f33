/*
 * Builds the month grid of the calendar from transactions and checks its shape, the net amount and
 * markers of each day, and the mark on today. The grid is made of whole weeks from Monday to
 * Sunday, with blank cells before the first and after the last day. shape_of walks a grid, counts
 * its cells and checks the rules that hold for each of them, while day_of finds one day for the
 * tests that look at its contents. Today is passed in as a date, so the results do not depend on
 * the clock.
 */
#include "app/viewmodels/calendar_view.hpp"

#include <gtest/gtest.h>

using namespace tellura;
using namespace tellura::app;

namespace {

// Lies outside all months used with it, so no cell may be marked as today in those tests.
const CivilDate kSomeOtherDay{2000, 1, 1};

// The three counts together fill whole weeks: 3 + 29 + 3 = 35 cells make the five weeks of
// February 2024.
struct Shape {
    int leading = 0;
    int days = 0;
    int trailing = 0;
};

// Counts and checks in one pass. A blank cell in the middle of the month would be counted as
// trailing and so show up as a wrong shape.
Shape shape_of(const QList<CalendarWeekData>& weeks)
{
    Shape shape;
    bool seen_day = false;
    for (const CalendarWeekData& week : weeks) {
        EXPECT_EQ(week.days.size(), 7);
        for (const CalendarDayData& day : week.days) {
            if (!day.day_text.isEmpty()) {
                seen_day = true;
                ++shape.days;
                // The counter is raised first, so the first numbered cell must read 1 and each
                // later one must be exactly one higher; a skipped or repeated day fails here.
                EXPECT_EQ(day.day_text.toInt(), shape.days);
            } else {
                EXPECT_TRUE(day.amount_text.isEmpty());
                // A blank cell keeps the neutral state: no markers, no amount and a net that
                // counts as not negative.
                EXPECT_TRUE(day.net_non_negative);
                EXPECT_FALSE(day.has_entries || day.has_income || day.has_expenses || day.has_expense_due ||
                             day.is_today);
                // Before the first numbered cell blanks are leading, after it they are trailing.
                ++(seen_day ? shape.trailing : shape.leading);
            }
        }
    }
    return shape;
}

// An empty display date is not assigned, so the record keeps its default there and the plain date
// has to decide the day.
TransactionDto entry(std::string type, double amount, std::string date, std::string display_date = {})
{
    TransactionDto record;
    record.type = std::move(type);
    record.amount = amount;
    record.date = std::move(date);
    if (!display_date.empty())
        record.display_date = std::move(display_date);
    return record;
}

// Returns a reference into the given weeks, so the caller has to keep them in a variable for as
// long as the cell is used; a temporary would leave it dangling.
const CalendarDayData& day_of(const QList<CalendarWeekData>& weeks, int day)
{
    for (const CalendarWeekData& week : weeks) {
        for (const CalendarDayData& cell : week.days) {
            if (cell.day_text == QString::number(day))
                return cell;
        }
    }
    // Static because a reference to it is returned. The failure is recorded without ending the
    // test, and the empty cell lets the remaining checks run.
    static const CalendarDayData none;
    ADD_FAILURE() << "no day " << day;
    return none;
}

} // namespace

TEST(CalendarGrid, WeeksRunMondayToSundayWithBlankCellsAround)
{
    struct Case {
        YearMonth month;
        int weeks;
        Shape shape;
    };
    // The number of weeks follows from the first weekday and the length: August 2021 has 6 blanks
    // and 31 days, 37 cells, which need six weeks of 42 and leave 5 blanks at the end. February
    // 2021 fits four weeks exactly and must not get an extra blank one.
    const Case cases[] = {
        {{2024, 2}, 5, {3, 29, 3}},                             // leap year, 1 February is a Thursday
        {{2021, 2}, 4, {0, 28, 0}},                             // starts on a Monday, no blank cell at all
        {{2021, 8}, 6, {6, 31, 5}},                             // starts on a Sunday
        {{2023, 2}, 5, {2, 28, 5}}, {{2000, 2}, 5, {1, 29, 5}}, // divisible by 400: leap
        {{1900, 2}, 5, {3, 28, 4}},                             // divisible by 100 only: not leap
        {{2025, 4}, 5, {1, 30, 4}},
    };
    for (const Case& c : cases) {
        const auto weeks = calendar_weeks_of({}, c.month, kSomeOtherDay);
        EXPECT_EQ(weeks.size(), c.weeks) << c.month.year << "-" << c.month.month;
        const Shape shape = shape_of(weeks);
        EXPECT_EQ(shape.leading, c.shape.leading) << c.month.year << "-" << c.month.month;
        EXPECT_EQ(shape.days, c.shape.days) << c.month.year << "-" << c.month.month;
        EXPECT_EQ(shape.trailing, c.shape.trailing) << c.month.year << "-" << c.month.month;
    }
}

TEST(CalendarGrid, DayNetCarriesItsSignAndMarkers)
{
    // Three ways to say that an expense is paid, one record each on its own day, so that every due
    // marker can be read separately.
    TransactionDto paid_expense = entry("expense", 10, "2025-03-20");
    paid_expense.paid = 1;
    TransactionDto status_paid = entry("expense", 10, "2025-03-21");
    status_paid.status = "paid";
    TransactionDto status_capital = entry("expense", 10, "2025-03-22");
    status_capital.status = "Paid";

    const auto weeks = calendar_weeks_of(
        {
            entry("income", 100, "2025-03-03"),
            entry("expense", 30, "2025-03-03"),
            entry("Income", 50, "2025-03-04"),
            entry("expense", 50, "2025-03-04"),
            entry("expense", 12.5, "2025-03-05"),
            paid_expense,
            status_paid,
            status_capital,
        },
        {2025, 3}, kSomeOtherDay);

    const CalendarDayData& both = day_of(weeks, 3);
    // 100 - 30 = 70, written with an explicit plus sign.
    EXPECT_EQ(both.amount_text, "+€ 70,00");
    EXPECT_TRUE(both.has_entries && both.has_income && both.has_expenses && both.has_expense_due);
    EXPECT_TRUE(both.net_non_negative);

    // "Income" with a capital counts as income, so 50 - 50 gives zero; taken as an expense it
    // would show minus 100. A day with entries that cancel out shows zero with a plus sign, not an
    // empty cell.
    EXPECT_EQ(day_of(weeks, 4).amount_text, "+€ 0,00");
    EXPECT_TRUE(day_of(weeks, 4).has_income);

    const CalendarDayData& spent = day_of(weeks, 5);
    // Negative amounts use the minus sign U+2212 and not the hyphen, so a comparison with "-"
    // would fail.
    EXPECT_EQ(spent.amount_text, "\u2212€ 12,50");
    EXPECT_FALSE(spent.net_non_negative);
    EXPECT_FALSE(spent.has_income);

    EXPECT_FALSE(day_of(weeks, 20).has_expense_due);
    EXPECT_FALSE(day_of(weeks, 21).has_expense_due);
    // The status is compared exactly: "paid" clears the due marker, "Paid" does not. This differs
    // from the type, where the case is ignored.
    EXPECT_TRUE(day_of(weeks, 22).has_expense_due);

    const CalendarDayData& quiet = day_of(weeks, 6);
    // A day without entries shows no amount at all, which sets it apart from a day whose net is
    // zero.
    EXPECT_TRUE(quiet.amount_text.isEmpty());
    EXPECT_FALSE(quiet.has_entries);
    EXPECT_TRUE(quiet.net_non_negative);
}

TEST(CalendarGrid, PlacesEntriesByDisplayDateAndMonthNumberOnly)
{
    // Each amount is a different power of two, so an entry placed on a wrong day gives a sum that
    // tells which entry it was.
    const auto weeks = calendar_weeks_of(
        {
            entry("income", 1, "2025-03-01", "2025-03-15"), // display date wins
            entry("income", 2, "2025-03-02", ""),           // empty display date: the date counts
            entry("income", 4, "2024-03-05"),               // the year is not compared
            entry("income", 8, "2025-3-7"),                 // no leading zeros
            entry("income", 16, "2025-03-08-1"),            // four parts: skipped
            entry("income", 32, "2025-04-09"),              // another month: skipped
            entry("income", 64, "2025-03-32"),              // no such day: skipped
            entry("income", 128, "2025-03-xx"),             // day not a number: skipped
        },
        {2025, 3}, kSomeOtherDay);

    EXPECT_EQ(day_of(weeks, 15).amount_text, "+€ 1,00");
    // The entry shown on the 15th must not appear on the 1st as well, the day of its plain date.
    EXPECT_FALSE(day_of(weeks, 1).has_entries);
    EXPECT_EQ(day_of(weeks, 2).amount_text, "+€ 2,00");
    EXPECT_EQ(day_of(weeks, 5).amount_text, "+€ 4,00");
    EXPECT_EQ(day_of(weeks, 7).amount_text, "+€ 8,00");
    EXPECT_FALSE(day_of(weeks, 8).has_entries);
    EXPECT_FALSE(day_of(weeks, 9).has_entries);

    // The 31st of a 30-day month is never shown.
    const auto april = calendar_weeks_of({entry("income", 1, "2025-04-31")}, {2025, 4}, kSomeOtherDay);
    // The 31st is dropped and does not add a cell; shape_of also checks that the numbers run from
    // 1 to 30.
    EXPECT_EQ(shape_of(april).days, 30);
}

TEST(CalendarGrid, MarksTodayOnlyInTodaysMonth)
{
    const CivilDate today{2025, 3, 7};
    int marked = 0;
    for (const CalendarWeekData& week : calendar_weeks_of({}, {2025, 3}, today)) {
        for (const CalendarDayData& day : week.days) {
            if (day.is_today) {
                ++marked;
                EXPECT_EQ(day.day_text, "7");
            }
        }
    }
    // The loop alone would pass on a grid without any mark, so the number of marks is checked too.
    EXPECT_EQ(marked, 1);
    // The same day number in another month and in the same month of another year. Here the year
    // does count, unlike in the placing of entries.
    for (const YearMonth other : {YearMonth{2025, 4}, YearMonth{2024, 3}}) {
        for (const CalendarWeekData& week : calendar_weeks_of({}, other, today)) {
            for (const CalendarDayData& day : week.days)
                EXPECT_FALSE(day.is_today);
        }
    }
}
