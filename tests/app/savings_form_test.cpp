// The new-goal and transfer dialogs' checks and the goal body.
#include "app/handlers/savings_form.hpp"

#include <gtest/gtest.h>

using namespace tellura::app;

TEST(GoalForm, TheFirstFailingCheckGivesItsMessage)
{
    struct Case {
        const char* name;
        const char* target;
        const char* deadline;
        const char* message;
    };
    // The checks run in the order name, target, deadline. The second row fails all three and still
    // gets the name's message; the last three pass the first two checks, so only the deadline can
    // fail. 1e999 is beyond what a double can hold.
    const Case cases[] = {
        {"  ", "100", "", kGoalNameMissingText},
        {"", "abc", "x", kGoalNameMissingText},
        {"Vakantie", "0", "", kGoalTargetInvalidText},
        {"Vakantie", "-5", "", kGoalTargetInvalidText},
        {"Vakantie", "geen getal", "", kGoalTargetInvalidText},
        {"Vakantie", "", "", kGoalTargetInvalidText},
        {"Vakantie", "1e999", "", kGoalTargetInvalidText},
        {"Vakantie", "1.500", "", kGoalTargetInvalidText}, // fifteen hundred, not € 1,50
        {"Vakantie", "100", "2025-13-01", kGoalDeadlineInvalidText},
        {"Vakantie", "100", " 2025-06-30", kGoalDeadlineInvalidText},
        {"Vakantie", "100", "30-06-2025", kGoalDeadlineInvalidText},
    };
    for (const Case& c : cases) {
        const auto checked = check_goal_form(c.name, c.target, c.deadline);
        ASSERT_FALSE(checked) << c.name << " | " << c.target << " | " << c.deadline;
        EXPECT_EQ(checked.error(), c.message) << c.name << " | " << c.target << " | " << c.deadline;
    }
}

TEST(GoalForm, TheBodyHasTheTrimmedNameAndADeadlineOnlyWhenOneWasGiven)
{
    // The no-break space is trimmed like a plain one. With a decimal comma present the dot groups
    // thousands, so the amount is 1500.5. A deadline of spaces counts as none, although a space in
    // front of a real date is refused above.
    auto checked = check_goal_form("  Vakantie\u00a0", "€ 1.500,50", "   ");
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->name, "Vakantie");
    EXPECT_DOUBLE_EQ(checked->target_amount, 1500.5);
    EXPECT_EQ(checked->icon, "piggy-bank");
    EXPECT_EQ(checked->color, "#00B2B8");
    EXPECT_EQ(checked->deadline, std::nullopt);

    checked = check_goal_form("Auto", "200", "2025-06-30");
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->deadline, "2025-06-30");
    EXPECT_DOUBLE_EQ(checked->target_amount, 200);
}

TEST(TransferForm, OnlyAnAmountAboveZeroPasses)
{
    // 0,00 is a well-formed amount but still zero, 0,125 has three decimals, and 12,345.67 has its
    // comma and dot in the opposite roles.
    for (const char* bad : {"", "-5", "0", "abc", "1e999", "0,00", "0,125", "12,345.67"}) {
        const auto checked = check_transfer_amount(bad);
        ASSERT_FALSE(checked) << bad;
        EXPECT_EQ(checked.error(), kTransferAmountInvalidText) << bad;
    }
    const auto checked = check_transfer_amount("12,50");
    ASSERT_TRUE(checked);
    EXPECT_DOUBLE_EQ(checked.value(), 12.5);
}
