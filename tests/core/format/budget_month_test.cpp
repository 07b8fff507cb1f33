#include "core/format/budget_month.hpp"
#include "core/support/fixed_wall_clock.hpp"

#include <gtest/gtest.h>

namespace tellura {
namespace {

struct BudgetCase {
    std::int64_t start_day;
    CivilDate today;
    YearMonth budget;
    YearMonth asked;
};

TEST(BudgetMonth, FollowsTheStartDayAcrossMonthAndYearEnds)
{
    const BudgetCase cases[] = {
        // Calendar months.
        {1, {2025, 3, 31}, {2025, 3}, {2025, 3}},
        {1, {2025, 12, 31}, {2025, 12}, {2025, 12}},
        {0, {2025, 3, 31}, {2025, 3}, {2025, 3}},
        {-5, {2025, 3, 31}, {2025, 3}, {2025, 3}},
        // Start day 25: from the 25th on, today belongs to the next month's budget.
        {25, {2025, 3, 24}, {2025, 3}, {2025, 2}},
        {25, {2025, 3, 25}, {2025, 4}, {2025, 3}},
        {25, {2025, 12, 28}, {2026, 1}, {2025, 12}},
        {25, {2025, 12, 24}, {2025, 12}, {2025, 11}},
        {25, {2026, 1, 10}, {2026, 1}, {2025, 12}},
        // Start day 31 moves only on the 31st; months without one never move.
        {31, {2025, 3, 30}, {2025, 3}, {2025, 2}},
        {31, {2025, 3, 31}, {2025, 4}, {2025, 3}},
        {31, {2025, 12, 31}, {2026, 1}, {2025, 12}},
        {31, {2025, 2, 28}, {2025, 2}, {2025, 1}},
        // Above any month's length: never moves, but the month before is still asked for.
        {32, {2025, 3, 31}, {2025, 3}, {2025, 2}},
        {1000, {2025, 1, 31}, {2025, 1}, {2024, 12}},
        // The smallest start day that moves anything.
        {2, {2025, 1, 1}, {2025, 1}, {2024, 12}},
        {2, {2025, 1, 2}, {2025, 2}, {2025, 1}},
    };
    for (const BudgetCase& c : cases) {
        const YearMonth budget = budget_month_of_today(c.start_day, c.today);
        EXPECT_EQ(budget, c.budget) << "start " << c.start_day << " today " << iso_date_text(c.today);
        EXPECT_EQ(service_month_of_budget_month(c.start_day, budget), c.asked)
            << "start " << c.start_day << " today " << iso_date_text(c.today);
    }
}

TEST(BudgetMonth, ProcessWideStartDayAndTheWallClockDriveTheShortForms)
{
    const test::FixedWallClock clock(CivilDate{2025, 12, 28});
    EXPECT_EQ(period_start_day(), 1);
    EXPECT_EQ(budget_month_of_today(), (YearMonth{2025, 12}));
    EXPECT_EQ(service_month_of_budget_month({2025, 1}), (YearMonth{2025, 1}));

    set_period_start_day(25);
    EXPECT_EQ(budget_month_of_today(), (YearMonth{2026, 1})) << "from the 25th on, the next year's January";
    EXPECT_EQ(service_month_of_budget_month({2025, 1}), (YearMonth{2024, 12}));
    set_period_start_day(1);
}

} // namespace
} // namespace tellura
