/*
 * Checks the rules that classify transactions and put them in order. Small records are built with
 * only the fields a rule reads; the classifiers are tested first, then the date keys, then the
 * three sorts that order records by those keys. The keys are plain text and compare byte by byte,
 * which gives calendar order for ISO dates and puts a missing date, as an empty key, lowest.
 */
#include "core/format/transaction_rules.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tellura {
namespace {

using OptText = std::optional<std::string>;

// Builds an expense from an id and up to three dates. Leaving a date out keeps it nullopt, which
// the key rules treat differently from an empty text in some cases.
TransactionDto dated(std::int64_t id, OptText date, OptText display_date = std::nullopt,
                     OptText start_date = std::nullopt)
{
    TransactionDto t;
    t.id = id;
    t.type = "expense";
    t.date = std::move(date);
    t.display_date = std::move(display_date);
    t.start_date = std::move(start_date);
    return t;
}

// Reduces sorted records to their ids, so that one comparison shows the whole order, ties
// included.
std::vector<std::int64_t> ids(const std::vector<TransactionDto>& records)
{
    std::vector<std::int64_t> out;
    for (const TransactionDto& t : records) {
        out.push_back(t.id);
    }
    return out;
}

// The whole text must match once ASCII case is folded; nothing is trimmed and a longer word does
// not count.
TEST(TransactionRules, IncomeIgnoresAsciiCaseOnly)
{
    EXPECT_TRUE(is_income("income"));
    EXPECT_TRUE(is_income("INCOME"));
    EXPECT_TRUE(is_income("Income"));
    EXPECT_FALSE(is_income("incomes"));
    EXPECT_FALSE(is_income(" income"));
    EXPECT_FALSE(is_income("expense"));
    EXPECT_FALSE(is_income(""));
}

TEST(TransactionRules, RecurringFollowsTheIntervalText)
{
    TransactionDto t = dated(1, "2025-01-01");
    EXPECT_FALSE(is_recurring(t));
    for (const char* one_time : {"none", "geen", ""}) {
        t.recurrence_interval = one_time;
        EXPECT_FALSE(is_recurring(t)) << one_time;
    }
    // Unlike the income check, case matters here: "NONE" is not the one-time code "none", so it
    // counts as recurring.
    for (const char* recurring : {"maandelijks", "Maandelijks", "NONE"}) {
        t.recurrence_interval = recurring;
        EXPECT_TRUE(is_recurring(t)) << recurring;
    }
}

TEST(TransactionRules, EffectiveCostType)
{
    struct Case {
        OptText cost_type;
        std::int64_t is_incasso;
        const char* effective;
    };
    // A cost type that is present and not empty wins over the flag. Otherwise the flag decides,
    // and only exactly 1 means "incasso": 2 gives "normaal".
    const Case cases[] = {
        {std::nullopt, 0, "normaal"}, {std::nullopt, 1, "incasso"},
        {std::nullopt, 2, "normaal"}, {"", 1, "incasso"},
        {"", 0, "normaal"},           {"sparen", 1, "sparen"},
        {"normaal", 1, "normaal"},    {"abonnement", 0, "abonnement"},
    };
    for (const Case& c : cases) {
        TransactionDto t = dated(1, "2025-01-01");
        t.cost_type = c.cost_type;
        t.is_incasso = c.is_incasso;
        EXPECT_EQ(effective_cost_type(t), c.effective)
            << c.cost_type.value_or("<absent>") << " " << c.is_incasso;
    }
}

TEST(TransactionRules, DateKeys)
{
    EXPECT_EQ(display_date_key(dated(1, "2025-01-01", "2025-03-01")), "2025-03-01");
    // An empty display date falls back to the date, while an empty start date, below, is taken as
    // it is.
    EXPECT_EQ(display_date_key(dated(1, "2025-01-01", "")), "2025-01-01");
    EXPECT_EQ(display_date_key(dated(1, "2025-01-01")), "2025-01-01");
    EXPECT_EQ(display_date_key(dated(1, std::nullopt)), "");

    EXPECT_EQ(start_date_key(dated(1, "2025-01-01", std::nullopt, "2024-06-01")), "2024-06-01");
    EXPECT_EQ(start_date_key(dated(1, "2025-01-01", std::nullopt, "")), ""); // present, even when empty
    // The display date plays no part in the start key.
    EXPECT_EQ(start_date_key(dated(1, "2025-01-01", "2025-09-09")), "2025-01-01");
    EXPECT_EQ(start_date_key(dated(1, std::nullopt)), "");
}

TEST(TransactionRules, OrdersAreStableByteOrders)
{
    const std::vector<TransactionDto> service_order = {
        dated(1, "2025-02-01"),
        dated(2, "2025-01-15", "2025-03-15"),
        dated(3, "2025-01-01", "", "2025-02-01"),
        dated(4, std::nullopt),
        dated(5, "2025-02-01", std::nullopt, "2024-12-01"),
        dated(6, "2025-02-01"),
        dated(7, "2025-02-01\xC3\xA9"), // non-ASCII bytes sort after ASCII ones
    };
    // display keys: 1 02-01, 2 03-15, 3 01-01, 4 "", 5 02-01, 6 02-01, 7 02-01é
    // start keys:   1 02-01, 2 01-15, 3 02-01, 4 "", 5 2024-12-01, 6 02-01, 7 02-01é
    std::vector<TransactionDto> records = service_order;
    // Records 1, 5 and 6 share the key 2025-02-01 and must stay in input order.
    sort_by_display_date(records);
    EXPECT_EQ(ids(records), (std::vector<std::int64_t>{4, 3, 1, 5, 6, 7, 2}));

    records = service_order;
    // Ties keep their input order here too. Reversing the ascending result would give 6, 5, 1
    // instead of 1, 5, 6.
    sort_by_display_date_descending(records);
    EXPECT_EQ(ids(records), (std::vector<std::int64_t>{2, 7, 1, 5, 6, 3, 4}));

    records = service_order;
    sort_by_start_date(records);
    EXPECT_EQ(ids(records), (std::vector<std::int64_t>{4, 5, 2, 1, 3, 6, 7}));
}

} // namespace
} // namespace tellura
