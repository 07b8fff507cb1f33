// The goal cards and the savings page's totals.
#include "app/viewmodels/savings_goals_view.hpp"

#include <gtest/gtest.h>
#include <limits>

using namespace tellura;
using namespace tellura::app;

namespace {

// Passed to the builders as an argument, so the overdue results don't depend on the clock of the
// machine running the tests. The deadline cases are dated around it: 2025-03-06 is yesterday,
// 2025-03-08 is tomorrow.
constexpr std::string_view kToday = "2025-03-07";
const QColor kGreen(0x10, 0xb9, 0x81);
const QColor kAccent(0x00, 0xb2, 0xb8);

// Leaving out the deadline or status keeps the optional unset, which is a different input from an
// empty string; the deadline cases cover both.
SavingsGoalDto goal(double current, double target, std::optional<std::string> deadline = std::nullopt,
                    std::optional<std::string> status = std::nullopt)
{
    SavingsGoalDto g;
    g.id = 3;
    g.name = "Vakantie";
    g.current_amount = current;
    g.target_amount = target;
    g.deadline = std::move(deadline);
    g.status = std::move(status);
    return g;
}

} // namespace

TEST(SavingsGoalRow, ProgressPercentAndCompletion)
{
    struct Case {
        SavingsGoalDto goal;
        float progress;
        const char* percent;
        bool completed;
    };
    // The share is current / target clamped to 0..1, so 250/200 = 1.25 shows as a full bar. A
    // target of zero or below has no share: progress is 0 and the text is a dash, and then only
    // the status can complete the goal. The status must match "completed" exactly; "Completed"
    // leaves a 10% goal open. Completion can't be read from the percent text, because 99.5 of 100
    // prints "100%" and is still open.
    const Case cases[] = {
        {goal(50, 200), 0.25f, "25%", false},
        {goal(250, 200), 1.0f, "100%", true},
        {goal(0, 0, std::nullopt, "completed"), 0.0f, "—", true},
        {goal(10, -5), 0.0f, "—", false},
        {goal(-20, 100), 0.0f, "0%", false},
        {goal(99.5, 100), 0.995f, "100%", false},    // rounds up on the card, still open
        {goal(0.125, 100), 0.00125f, "0%", false},   // 0.125 % rounds to 0
        {goal(12.5, 100), 0.125f, "13%", false},     // a half rounds away from zero
        {goal(1e300, 1e-300), 1.0f, "100%", true},   // an infinite share is still a share
        {goal(100 - 1e-9, 100), 1.0f, "100%", true}, // a hair below: reached as a float
        {goal(10, 100, std::nullopt, "Completed"), 0.1f, "10%", false},
    };
    for (const Case& c : cases) {
        const SavingsGoalRowData row = savings_goal_row(c.goal, kToday);
        // Has six decimals, so 100 - 1e-9 appears as 100.000000 and 1e-300 as 0.000000 in a
        // failure message.
        const std::string label =
            std::to_string(c.goal.current_amount) + "/" + std::to_string(c.goal.target_amount);
        // Tolerates a few float steps around the expected value, so the exact boundary of
        // completion is covered by is_completed below.
        EXPECT_FLOAT_EQ(row.progress, c.progress) << label;
        EXPECT_EQ(row.percent_text, QString::fromUtf8(c.percent)) << label;
        EXPECT_EQ(row.is_completed, c.completed) << label;
        EXPECT_EQ(row.accent_color, c.completed ? kGreen : kAccent) << label;
    }
}

TEST(SavingsGoalRow, TextsAndId)
{
    SavingsGoalDto g = goal(1234.5, 200000, std::string("2025-06-30"));
    // Does not fit in 32 bits, so an id narrowed anywhere on the way to the row would come out
    // different.
    g.id = 5'000'000'000;
    // Markup characters reach the row unescaped; whatever displays the name has to treat it as
    // plain text.
    g.name = "Huis <b>";
    const SavingsGoalRowData row = savings_goal_row(g, kToday);
    EXPECT_EQ(row.amounts_text, QStringLiteral("€ 1.234,50 van € 200.000,00"));
    EXPECT_EQ(row.current_text, QStringLiteral("€ 1.234,50"));
    EXPECT_EQ(row.target_text, QStringLiteral("€ 200.000,00"));
    EXPECT_EQ(row.name_text, QStringLiteral("Huis <b>"));
    EXPECT_EQ(row.deadline_text, QStringLiteral("30-06-2025"));
    EXPECT_EQ(row.goal_id, 5'000'000'000);
}

TEST(SavingsGoalRow, DeadlineTextAndOverdueAgainstToday)
{
    struct Case {
        SavingsGoalDto goal;
        const char* text;
        bool overdue;
    };
    // A deadline is overdue when its date part sorts before today as text and the goal is not
    // completed. In "2025-3-6" the sixth byte is '3' against '0' in "2025-03-07", so it sorts
    // later and is not overdue. The text reverses the parts without padding them. In the last case
    // the tenth byte is the first half of a two-byte character; the cut drops it whole and leaves
    // "2024-12-3".
    const Case cases[] = {
        {goal(10, 100), "", false},
        {goal(10, 100, std::string()), "", false},
        {goal(10, 100, std::string("2025-03-06")), "06-03-2025", true},            // yesterday
        {goal(100, 100, std::string("2025-03-06")), "06-03-2025", false},          // yesterday, reached
        {goal(0, 0, std::string("2025-03-06"), "completed"), "06-03-2025", false}, // yesterday, done
        {goal(10, 100, std::string("2025-03-07")), "07-03-2025", false},           // today
        {goal(10, 100, std::string("2025-03-08")), "08-03-2025", false},
        {goal(10, 100, std::string("2025-03-06T23:59:59Z")), "06-03-2025", true}, // date-time: date part
        {goal(10, 100, std::string("2025-3-6")), "6-3-2025", false}, // compared as bytes, not dates
        {goal(10, 100, std::string("2024-12-3\xc3\xa9xx")), "3-12-2024", true}, // never splits a character
    };
    for (const Case& c : cases) {
        const SavingsGoalRowData row = savings_goal_row(c.goal, kToday);
        const std::string label = c.goal.deadline.value_or("<none>");
        EXPECT_EQ(row.deadline_text, QString::fromUtf8(c.text)) << label;
        EXPECT_EQ(row.is_overdue, c.overdue) << label;
    }
}

TEST(SavingsGoalsView, TotalsAndCountsFollowTheSummaryRule)
{
    // With no goals the texts are still filled in with zeros, not left empty.
    const SavingsGoalsView empty = build_savings_goals_view({}, kToday);
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_EQ(empty.total_text, QStringLiteral("€ 0,00"));
    EXPECT_EQ(empty.active_count_text, QStringLiteral("0"));
    EXPECT_EQ(empty.completed_count_text, QStringLiteral("0"));

    std::vector<SavingsGoalDto> goals{
        goal(50, 200),                         // active
        goal(250, 200),                        // completed
        goal(0, 0, std::nullopt, "completed"), // completed by status
        goal(100 - 1e-9, 100),                 // reached on its card, active in the count
        goal(1000.25, 0),                      // no target: active
    };
    // Gives the second goal its own name, so the check on rows[1] shows that rows keep the order
    // of the input.
    goals[1].name = "Auto";
    const SavingsGoalsView view = build_savings_goals_view(goals, kToday);
    // Stops the test on a wrong size, since the checks below index into the rows.
    ASSERT_EQ(view.rows.size(), 5);
    EXPECT_EQ(view.rows[1].name_text, QStringLiteral("Auto"));
    EXPECT_TRUE(view.rows[3].is_completed);
    // 50 + 250 + 0 + 100 + 1000.25 = 1400.25: completed goals and goals without a target count
    // towards the total, and the missing 1e-9 disappears in rounding.
    EXPECT_EQ(view.total_text, QStringLiteral("€ 1.400,25"));
    EXPECT_EQ(view.completed_count_text, QStringLiteral("2"));
    // Active is what remains of the five after the two completed ones. The fourth goal is among
    // them although its row is completed, so the counts can't be taken from the rows'
    // is_completed.
    EXPECT_EQ(view.active_count_text, QStringLiteral("3"));
}

TEST(SavingsGoalsView, AHugeTotalSaturatesInsteadOfBecomingInfinite)
{
    // Two of these add up to infinity in a double, so the sum has to be capped at the largest
    // finite value before it is formatted.
    const double max = std::numeric_limits<double>::max();
    const SavingsGoalsView view = build_savings_goals_view({goal(max, 1), goal(max, 1)}, kToday);
    // Only the leading digits are compared; the full amount has over three hundred of them.
    EXPECT_TRUE(view.total_text.startsWith(QStringLiteral("€ 179.769.313.486.231")));
}
