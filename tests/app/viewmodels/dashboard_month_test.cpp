// The dashboard's view of one month: header, summary cards and the four payment lists.
#include "app/viewmodels/dashboard_month.hpp"

#include <gtest/gtest.h>
#include <limits>

using namespace tellura::app;
using tellura::CivilDate;
using tellura::TransactionDto;
using tellura::TransactionListResponse;
using tellura::YearMonth;

namespace {

// Expenses are due unless a paid flag is given, and all entries share one day unless a test is
// about dates.
TransactionDto entry(std::int64_t id, const char* type, double amount, std::int64_t paid = 0,
                     const char* display_date = "2025-03-10")
{
    TransactionDto record;
    record.id = id;
    record.type = type;
    record.amount = amount;
    record.paid = paid;
    // Differs from each display date used, so a row built from the wrong date can be told apart.
    record.date = "2025-01-01";
    record.display_date = display_date;
    return record;
}

TransactionListResponse month_of(std::vector<TransactionDto> transactions)
{
    TransactionListResponse month;
    month.transactions = std::move(transactions);
    return month;
}

// Reduces rows to their ids, which is enough to check both which entries a list holds and in what
// order.
std::vector<qint64> ids(const QList<TransactionRowData>& rows)
{
    std::vector<qint64> out;
    for (const auto& row : rows)
        out.push_back(row.id);
    return out;
}

} // namespace

TEST(DashboardSummary, CardsOfTypicalMonths)
{
    // The four texts are the summary cards; the sign of the available amount is kept apart in
    // negative, because the text itself shows none.
    struct Case {
        const char* name;
        std::vector<TransactionDto> entries;
        const char* income;
        const char* spent;
        const char* due;
        const char* available;
        int due_count;
        int rate;
        bool has_income;
        bool negative;
    };
    // Available is income minus paid and due expenses: 1000 - 300 - 200 = 500, a rate of 50. In
    // the second case 0 - 50 shows as "€ 50,00" with the negative flag set. 300 - 1000 = -700
    // gives -233 percent, and 1 - 100000 would give -9999900, which stops at -999. Without income
    // the rate is 0.
    const Case cases[] = {
        {"income, one paid and one due expense",
         {entry(1, "income", 1000), entry(2, "expense", 300, 1), entry(3, "expense", 200, 0)},
         "€ 1.000,00",
         "€ 300,00",
         "€ 200,00",
         "€ 500,00",
         1,
         50,
         true,
         false},
        {"no income, one due expense",
         {entry(1, "expense", 50)},
         "€ 0,00",
         "€ 0,00",
         "€ 50,00",
         "€ 50,00",
         1,
         0,
         false,
         true},
        {"spending far above income",
         {entry(1, "Income", 300), entry(2, "expense", 1000, 1)},
         "€ 300,00",
         "€ 1.000,00",
         "€ 0,00",
         "€ 700,00",
         0,
         -233,
         true,
         true},
        {"a tiny income is limited",
         {entry(1, "income", 1), entry(2, "expense", 100000)},
         "€ 1,00",
         "€ 0,00",
         "€ 100.000,00",
         "€ 99.999,00",
         1,
         -999,
         true,
         true},
        {"nothing at all", {}, "€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00", 0, 0, false, false},
        // "savings" and unknown kinds are expenses; a paid flag other than 1 is due.
        {"other kinds and flags",
         {entry(1, "savings", 10, 1), entry(2, "", 5, 2), entry(3, "income", 100)},
         "€ 100,00",
         "€ 10,00",
         "€ 5,00",
         "€ 85,00",
         1,
         85,
         true,
         false},
    };
    for (const Case& c : cases) {
        const DashboardMonthView view = build_dashboard_month_view(month_of(c.entries));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(view.income_total_text, QString::fromUtf8(c.income));
        EXPECT_EQ(view.spent_total_text, QString::fromUtf8(c.spent));
        EXPECT_EQ(view.due_total_text, QString::fromUtf8(c.due));
        EXPECT_EQ(view.available_text, QString::fromUtf8(c.available));
        EXPECT_EQ(view.due_count, c.due_count);
        EXPECT_EQ(view.savings_rate, c.rate);
        EXPECT_EQ(view.has_income, c.has_income);
        EXPECT_EQ(view.available_negative, c.negative);
    }
}

TEST(DashboardSummary, SavingsRateRoundsHalvesAwayFromZeroAndStaysWithinBounds)
{
    struct Case {
        double income;
        double available;
        int rate;
    };
    // 1 of 200 is 0.5 percent and becomes 1, -1 of 200 becomes -1. 12345 of 1000 is 1234.5 and
    // stops at 999. An income of zero or less gives 0 before any division. In the last pair the
    // quotient overflows to infinity and must still end at the limit.
    const Case cases[] = {
        {1000, 500, 50},    {200, 1, 1},          {200, -1, -1}, {3, 1, 33},    {3, 2, 67},
        {1000, 12345, 999}, {0.01, -1e300, -999}, {0, 500, 0},   {-100, 50, 0}, {1e-300, 1e300, 999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(savings_rate_percent(c.income, c.available), c.rate) << c.income << " " << c.available;
    // NaN compares false with everything, so it has to be caught on purpose; converting it to an
    // integer would be undefined.
    EXPECT_EQ(savings_rate_percent(std::numeric_limits<double>::quiet_NaN(), 1), 0);
}

TEST(DashboardSummary, HugeAmountsSaturateInsteadOfBecomingInfinite)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Adding the two incomes overflows to infinity in plain double arithmetic; the sum must stop
    // at the largest finite value instead. The infinite expense tests a single bad amount next to
    // a normal one.
    const DashboardMonthView rich =
        build_dashboard_month_view(month_of({entry(1, "income", kMax), entry(2, "income", kMax),
                                             entry(3, "expense", 1), entry(4, "expense", kInf)}));
    // Two characters for the euro sign and space, 309 digits, 102 thousands separators and 3 for
    // ",00".
    EXPECT_EQ(rich.income_total_text.size(), 2 + 309 + 102 + 3) << "the largest finite sum, in full";
    // Taking 1 from the largest double does not change it, because neighbouring values at that
    // size lie much further apart; so both texts are the same.
    EXPECT_EQ(rich.available_text, rich.income_total_text);
    EXPECT_EQ(rich.due_total_text, QStringLiteral("€ 1,00")) << "an amount that is no number adds nothing";
    EXPECT_EQ(rich.due_count, 2) << "but still counts as an entry";
    // The available amount equals the income here. Multiplying by 100 before dividing would
    // overflow, so the rate must not be computed that way without a guard.
    EXPECT_EQ(rich.savings_rate, 100);
    EXPECT_FALSE(rich.available_negative);

    const DashboardMonthView broke =
        build_dashboard_month_view(month_of({entry(1, "expense", kMax, 1), entry(2, "expense", kMax, 1)}));
    EXPECT_TRUE(broke.available_negative);
    // The deficit is as large as the spending and its text has no sign, so the two cards read the
    // same; only the flag tells them apart.
    EXPECT_EQ(broke.available_text, broke.spent_total_text);
    // No income means a rate of 0, even with the largest possible deficit.
    EXPECT_EQ(broke.savings_rate, 0);
}

TEST(DashboardSummary, ListsSplitDueAndPaidAndKeepTheirOrders)
{
    // Equal dates keep the service's order in every list (stable sorts).
    const DashboardMonthView view = build_dashboard_month_view(month_of({
        entry(1, "expense", 1, 0, "2025-03-20"),
        entry(2, "expense", 1, 1, "2025-03-05"),
        entry(3, "income", 1, 1, "2025-03-01"),
        entry(4, "expense", 1, 0, "2025-03-02"),
        entry(5, "expense", 1, 1, "2025-03-25"),
        entry(6, "expense", 1, 0, "2025-03-02"),
        entry(7, "income", 1, 0, "2025-03-28"),
    }));
    // Oldest first: entries 4 and 6 share 2 March and stay in the order sent, then 1 on 20 March.
    // Income does not appear, even when it is not marked as paid.
    EXPECT_EQ(ids(view.due_payments), (std::vector<qint64>{4, 6, 1}));
    // Paid expenses are also sorted oldest first; entry 3 is paid but is income and stays out.
    EXPECT_EQ(ids(view.paid_payments), (std::vector<qint64>{2, 5}));
    // The full expense list holds paid and due entries together, newest first. Entries 4 and 6
    // still keep their order, so sorting ascending and then reversing would be wrong.
    EXPECT_EQ(ids(view.expense_rows), (std::vector<qint64>{5, 1, 2, 4, 6}));
    // Income is listed newest first whatever its paid flag: 7 is unpaid, 3 is paid.
    EXPECT_EQ(ids(view.income_rows), (std::vector<qint64>{7, 3}));
    EXPECT_TRUE(view.paid_payments.front().is_paid);
    // The row carries the display date and not the 1 January that the helper puts in the plain
    // date.
    EXPECT_EQ(view.due_payments.front().date, QStringLiteral("2025-03-02"));
}

TEST(DashboardSummary, PeriodTextOnlyForBudgetPeriodsWithBothEnds)
{
    struct Case {
        std::optional<std::int64_t> custom_day;
        std::optional<std::string> start;
        std::optional<std::string> end;
        const char* expected;
    };
    // A period that starts on day 1 is the calendar month itself and needs no text, and neither
    // does a month without a custom day. A missing and an empty end count alike. An end that
    // cannot be read as a date, such as "25-02", is shown as it was sent while the other end is
    // still formatted.
    const Case cases[] = {
        {25, "2025-02-25", "2025-03-24", "25 feb – 24 mrt"},
        {2, "2024-12-02", "2025-01-01", "2 dec – 1 jan"},
        {1, "2025-03-01", "2025-03-31", ""},
        {std::nullopt, "2025-02-25", "2025-03-24", ""},
        {25, "2025-02-25", "", ""},
        {25, std::nullopt, "2025-03-24", ""},
        {25, "25-02", "2025-03-24", "25-02 – 24 mrt"},
    };
    for (const Case& c : cases) {
        TransactionListResponse month;
        month.custom_day = c.custom_day;
        month.start = c.start;
        month.end = c.end;
        // Prints -1 in the failure message when the case has no custom day.
        EXPECT_EQ(dashboard_period_text(month), c.expected) << c.custom_day.value_or(-1);
        // The full view must carry the same text as the function called on its own, also for a
        // month without any transactions.
        EXPECT_EQ(build_dashboard_month_view(month).period_text, QString::fromUtf8(c.expected));
    }
}

TEST(DashboardHeader, NamesTheBudgetMonthAndComparesItWithTodaysCalendarMonth)
{
    // The last day of the month, when a budget month named after April may already be running.
    const CivilDate today{2025, 3, 31};
    struct Case {
        YearMonth shown;
        int index;
        const char* year;
        bool current;
    };
    // The index counts from 0, so December gives 11. Both year and month have to match today:
    // March 2024 is not current in March 2025. A negative year is only turned into text and must
    // not fail.
    const Case cases[] = {
        {{2025, 3}, 2, "2025", true},
        {{2025, 4}, 3, "2025", false}, // a budget month that runs from 25
                                       // March is still not "this month"
        {{2024, 3}, 2, "2024", false},
        {{2024, 12}, 11, "2024", false},
        {{-1, 1}, 0, "-1", false},
    };
    for (const Case& c : cases) {
        const DashboardHeader header = build_dashboard_header(c.shown, today);
        EXPECT_EQ(header.month_index, c.index);
        EXPECT_EQ(header.year_text, QString::fromUtf8(c.year));
        EXPECT_EQ(header.is_current_month, c.current);
    }
}
