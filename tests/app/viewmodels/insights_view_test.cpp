/*
 * Checks the figures of the insights page and the year overview: percentage changes, the health
 * score, best and worst months, monthly bars, categories, insight messages and the table of the
 * year. The functions take plain records and return finished texts, colours and bar lengths, so
 * the tests need no window. Months may be missing, repeated or out of order in the input, while
 * the bars and the table rows still come out as twelve, January first. Bars are scaled to the
 * largest amount, but to no less than 1, so small or empty data does not fill the chart or divide
 * by zero.
 */
#include "app/viewmodels/insights_view.hpp"
#include "app/viewmodels/year_overview_view.hpp"

#include <gtest/gtest.h>

using namespace tellura;
using namespace tellura::app;

namespace {

// The net is income minus expenses; savings do not lower it. Tests that need a net at odds with
// the amounts build the bucket directly.
MonthBucket month(int number, double income, double expenses, double savings = 0)
{
    return MonthBucket{number, income, expenses, savings, income - expenses};
}

} // namespace

TEST(PercentChangeText, RoundsHalfAwayFromZeroAndNeedsAPositivePreviousYear)
{
    struct Case {
        double current;
        double previous;
        const char* text;
    };
    // 1125 against 1000 is +12.5 percent and becomes +13; 875 is -12.5 and becomes -13, so halves
    // move away from zero on both sides. No change is "0" without a sign. A previous year of zero,
    // below zero or NaN gives an empty text, because no useful percentage exists.
    const Case cases[] = {
        {1200, 1000, "+20"},
        {800, 1000, "-20"},
        {1000, 1000, "0"},
        {1000, 0, ""},
        {1000, -5, ""},
        {1125, 1000, "+13"},
        {875, 1000, "-13"},
        {1000, std::nan(""), ""},
        {1e308, 1e-300, "+9223372036854775807"}, // beyond every integer: stops at the end of the range
    };
    for (const Case& c : cases)
        EXPECT_EQ(percent_change_text(c.current, c.previous), c.text) << c.current << " vs " << c.previous;
}

TEST(FinancialHealth, ColourBandsFractionAndLabels)
{
    // Both sides of each border are tested: red up to 39, yellow from 40 to 69, green from 70.
    // Scores below zero stay red.
    EXPECT_EQ(health_color_of_score(39), QColor("#ff5757"));
    EXPECT_EQ(health_color_of_score(40), QColor("#ffc700"));
    EXPECT_EQ(health_color_of_score(69), QColor("#ffc700"));
    EXPECT_EQ(health_color_of_score(70), QColor("#10b981"));
    EXPECT_EQ(health_color_of_score(-3), QColor("#ff5757"));

    // The fraction is the length of a meter and is held between 0 and 1, so 140 gives a full one
    // and -10 an empty one.
    EXPECT_FLOAT_EQ(health_score_fraction(85), 0.85f);
    EXPECT_FLOAT_EQ(health_score_fraction(140), 1.0f);
    EXPECT_FLOAT_EQ(health_score_fraction(-10), 0.0f);

    struct Case {
        const char* key;
        int score;
        const char* label;
    };
    // A known lower-case key decides alone, whatever the score: "excellent" with 10 is still
    // "Uitstekend". Keys are compared exactly, so "Good" is not known and falls back to the score,
    // with the same borders at 40 and 70 as the colours. "unknown" and an empty key do not fall
    // back: they mean too little data even at a score of 90.
    const Case cases[] = {
        {"excellent", 10, "Uitstekend"},
        {"good", 10, "Goed"},
        {"fair", 90, "Redelijk"},
        {"moderate", 90, "Redelijk"},
        {"average", 0, "Redelijk"},
        {"poor", 99, "Zwak"},
        {"critical", 99, "Zwak"},
        {"unknown", 90, "Onvoldoende data"},
        {"", 90, "Onvoldoende data"},
        {"Good", 85, "Goed"},
        {"Good", 20, "Zwak"},
        {"Good", 40, "Redelijk"},
        {"Good", 69, "Redelijk"},
        {"Good", 70, "Goed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(health_label_of(c.key, c.score), c.label) << c.key << " " << c.score;
}

TEST(BestAndWorstMonths, ComeFromActiveMonthsWithTiesBrokenByPosition)
{
    EXPECT_FALSE(best_and_worst_months({}));
    // Months without any amounts are not active, so a year of them has no best month rather than a
    // best month of zero.
    EXPECT_FALSE(best_and_worst_months({month(1, 0, 0), month(2, 0, 0)}));

    // Equal nets: the later is best, the earlier worst. An inactive month with a better net does not count.
    const MonthBucket inactive{3, 0, 0, 0, 999};
    // Months 2 and 4 both have a net of 200, at positions 1 and 3.
    auto tie = best_and_worst_months({month(1, 0, 0), month(2, 300, 100), inactive, month(4, 250, 50)});
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->best_index, 3);
    EXPECT_EQ(tie->worst_index, 1);

    // A month with savings only is active; the index is the position in the list, not the month number.
    auto extremes = best_and_worst_months({month(5, 0, 0, 40), month(1, 1000, 200), month(2, 100, 600)});
    ASSERT_TRUE(extremes);
    // The nets are 0, 800 and -500, so the month with savings only takes part but is neither the
    // best nor the worst.
    EXPECT_EQ(extremes->best_index, 1);
    EXPECT_DOUBLE_EQ(extremes->best_net, 800);
    EXPECT_EQ(extremes->worst_index, 2);
    EXPECT_DOUBLE_EQ(extremes->worst_net, -500);
}

TEST(MonthlyBars, AreTwelveJanuaryFirstScaledToTheLargestAmount)
{
    // No data still gives the full row of labelled months, with bars of length zero.
    const auto empty = monthly_bars_of({});
    ASSERT_EQ(empty.size(), 12);
    EXPECT_EQ(empty.front().month_label, "jan");
    EXPECT_EQ(empty[2].month_label, "mrt");
    EXPECT_EQ(empty.back().month_label, "dec");
    for (const MonthBarData& bar : empty) {
        EXPECT_EQ(bar.expense_fraction, 0.0f);
        EXPECT_EQ(bar.income_fraction, 0.0f);
    }

    // Sent out of order, with a repeated month (the first one counts) and amounts below the minimum scale.
    const auto bars = monthly_bars_of({month(3, 200, 400), month(1, 100, 0), month(3, 4000, 4000)});
    // The scale is 4000 and comes from the second March, although that entry is not shown itself;
    // the March bars use 200 and 400 from the first one.
    EXPECT_FLOAT_EQ(bars[0].income_fraction, 100.0f / 4000.0f);
    EXPECT_FLOAT_EQ(bars[2].income_fraction, 200.0f / 4000.0f);
    EXPECT_FLOAT_EQ(bars[2].expense_fraction, 400.0f / 4000.0f);
    EXPECT_EQ(bars[1].income_fraction, 0.0f);

    const auto small = monthly_bars_of({month(6, 0.5, 0.25)});
    // The largest amount is 0.5, below the smallest scale of 1, so the bar is half as long as the
    // chart and not full.
    EXPECT_FLOAT_EQ(small[5].income_fraction, 0.5f);
}

TEST(CategoryBreakdown, KeepsTheEightLargestWithSpendingInAStableOrder)
{
    std::vector<CategoryBreakdown> categories;
    // c0 to c9 get the amounts 10 to 19, in ascending order, so the result has to be sorted and
    // not just cut off.
    for (int i = 0; i < 10; ++i)
        categories.push_back({"c" + std::to_string(i), "#112233", double(10 + i)});
    categories.push_back({"zero", std::nullopt, 0});
    categories.push_back({"negative", std::nullopt, -5});
    categories.push_back({"tie", std::nullopt, 19}); // equal to c9 and later in the list

    const auto rows = category_breakdown_of(categories);
    // The order is c9 and tie with 19, then c8 down to c3 with 13: eight rows, and c0 to c2 fall
    // off. Zero and negative amounts are left out before that.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0].name_text, "c9");
    EXPECT_EQ(rows[1].name_text, "tie");
    EXPECT_EQ(rows[7].name_text, "c3");
    EXPECT_FLOAT_EQ(rows[0].bar_fraction, 1.0f);
    // Each bar is a share of the largest category, 13 of 19, and not of the total spending.
    EXPECT_FLOAT_EQ(rows[7].bar_fraction, 13.0f / 19.0f);
    EXPECT_EQ(rows[0].amount_text, "€ 19,00");
    EXPECT_EQ(rows[0].bar_color, QColor("#112233"));

    const auto small = category_breakdown_of({{"small", std::nullopt, 0.5}});
    // The smallest scale of 1 holds here as well, so a single small category does not get a full
    // bar.
    EXPECT_FLOAT_EQ(small[0].bar_fraction, 0.5f);
    EXPECT_TRUE(category_breakdown_of({{"none", std::nullopt, 0}}).isEmpty());
}

TEST(CategoryBreakdown, TakesTheServiceColourOnlyWhenItIsAHexColour)
{
    struct Case {
        std::optional<std::string> color;
        QColor shown;
    };
    // Six hex digits are needed; spaces around them and a missing "#" are accepted. A colour name,
    // the three-digit form and no colour give the default. The accepted "00b2b9" is one step away
    // from that default, so the two outcomes cannot be confused.
    const Case cases[] = {
        {"#ff8800", QColor("#ff8800")}, {" 00b2b9 ", QColor("#00b2b9")},   {"red", QColor("#00b2b8")},
        {"#0b2", QColor("#00b2b8")},    {std::nullopt, QColor("#00b2b8")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(category_breakdown_of({{"x", c.color, 1}})[0].bar_color, c.shown)
            << c.color.value_or("none");
}

TEST(SmartInsights, SkipInsightsWithoutTextAndColourByExactType)
{
    const auto rows = smart_insights_of({
        {std::nullopt, "a", "danger"},
        {"icon", std::nullopt, "danger"},
        {std::nullopt, "b", "warning"},
        {std::nullopt, "c", "success"},
        {std::nullopt, "d", "Success"},
        {std::nullopt, "e", std::nullopt},
    });
    // The second record has an icon but no text and is dropped, so the remaining five close the
    // gap and are compared by position.
    ASSERT_EQ(rows.size(), 5);
    // "Success" with a capital and a missing type both get the default colour, because the type is
    // compared exactly.
    const QColor expected[] = {QColor("#ff5757"), QColor("#ffc700"), QColor("#10b981"), QColor("#00b2b8"),
                               QColor("#00b2b8")};
    const char* texts[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].message_text, texts[i]);
        EXPECT_EQ(rows[i].accent_color, expected[i]) << i;
    }
}

TEST(YearOverview, RowsComputeTheirOwnNetWithAMinusSign)
{
    const auto empty = year_rows_of({});
    // Twelve rows come back even without data, with zero amounts that carry no sign.
    ASSERT_EQ(empty.size(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(empty[i].month_index, i);
        EXPECT_EQ(empty[i].income_text, "€ 0,00");
        EXPECT_EQ(empty[i].net_text, "€ 0,00");
        EXPECT_TRUE(empty[i].net_non_negative);
    }

    // The service's own net (999) is not used.
    const auto rows = year_rows_of({MonthBucket{2, 100, 250.5, 20, 999}, MonthBucket{5, 1234.5, 34.5, 0, 0}});
    // Month 2 is at index 1: 100 - 250.5 = -150.5. The 20 saved has its own column and is not
    // taken off the net.
    EXPECT_EQ(rows[1].net_text, "\u2212€ 150,50");
    EXPECT_FALSE(rows[1].net_non_negative);
    EXPECT_EQ(rows[1].expenses_text, "€ 250,50");
    EXPECT_EQ(rows[1].saved_text, "€ 20,00");
    // 1234.5 - 34.5 = 1200, although the net given for this month was 0. A positive net is written
    // without a plus sign, unlike the day amounts in the calendar.
    EXPECT_EQ(rows[4].net_text, "€ 1.200,00");
    EXPECT_TRUE(rows[4].net_non_negative);

    const auto totals = year_totals_texts_of(YearTotals{1000, 1500, 300, 777, 0});
    // The totals follow the same rule as the rows: 1000 - 1500 = -500, and the 777 passed along
    // does not appear.
    EXPECT_EQ(totals.net, "\u2212€ 500,00");
    EXPECT_EQ(totals.income, "€ 1.000,00");
    EXPECT_EQ(totals.saved, "€ 300,00");
}
