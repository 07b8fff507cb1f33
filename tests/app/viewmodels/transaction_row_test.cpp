// The row every transaction and payment list shows, built from one record.
#include "app/support/app_fixture.hpp"
#include "app/viewmodels/transaction_row.hpp"
#include "core/text/language.hpp"

#include <QColor>
#include <gtest/gtest.h>

using namespace tellura::app;
using tellura::TransactionDto;

namespace {

// The description is left unset on purpose of the language test below, which expects the
// placeholder text for it.
TransactionDto expense(std::int64_t id = 1)
{
    TransactionDto record;
    record.id = id;
    record.type = "expense";
    record.amount = 12.5;
    record.date = "2025-03-07";
    return record;
}

} // namespace

// The tests change the language; the fixture puts it back.
using TransactionRow = tellura::test::AppFixture;

TEST_F(TransactionRow, TextsComeFromTheDisplayDateTheCostTypeAndTheInterval)
{
    TransactionDto record = expense();
    record.description = "Huur";
    // The row shows the amount without its sign; whether it is income or an expense has to be read
    // from is_income.
    record.amount = -1234.5;
    record.display_date = "2025-04-07";
    record.recurrence_interval = "maandelijks";
    record.is_incasso = 1;
    const TransactionRowData row = build_transaction_row(record);
    EXPECT_EQ(row.amount_text, QStringLiteral("€ 1.234,50"));
    EXPECT_EQ(row.date, QStringLiteral("2025-04-07"));
    EXPECT_EQ(row.date_text, QStringLiteral("07-04-2025"));
    EXPECT_EQ(row.badge_text, QStringLiteral("Incasso"));
    EXPECT_EQ(row.date_line, QStringLiteral("07-04-2025  ·  Incasso"));
    EXPECT_EQ(row.recurrence_text, QStringLiteral("Maandelijks"));
    EXPECT_EQ(row.recurrence_index, 4);
    EXPECT_EQ(row.description, QStringLiteral("Huur"));
    EXPECT_TRUE(row.is_direct_debit);
    EXPECT_FALSE(row.is_savings);
    EXPECT_FALSE(row.is_one_time);

    // An explicit cost type wins over the old direct-debit flag.
    record.cost_type = "normaal";
    EXPECT_EQ(build_transaction_row(record).date_line, QStringLiteral("07-04-2025"));
    record.cost_type = "sparen";
    const TransactionRowData savings = build_transaction_row(record);
    EXPECT_EQ(savings.date_line, QStringLiteral("07-04-2025  ·  Sparen"));
    EXPECT_TRUE(savings.is_savings);
    EXPECT_FALSE(savings.is_direct_debit);
}

// The first row has no description at all and the second has an empty one; both get the
// placeholder.
TEST_F(TransactionRow, TranslatedTextsFollowTheCurrentLanguage)
{
    TransactionDto record = expense();
    record.cost_type = "incasso";
    tellura::set_current_language(tellura::kLanguageEnglish);
    const TransactionRowData row = build_transaction_row(record);
    record.description = "";
    const TransactionRowData empty_description = build_transaction_row(record);
    // Restored before the checks. They still expect English, since a row holds finished texts and
    // does not translate them again when the language changes.
    tellura::set_current_language(tellura::kLanguageDutch);
    EXPECT_EQ(row.description, QStringLiteral("No description"));
    EXPECT_EQ(empty_description.description, QStringLiteral("No description"));
    EXPECT_EQ(row.date_line, QStringLiteral("07-03-2025  ·  Direct debit"));
}

TEST_F(TransactionRow, FlagsOfPaymentReceiptKindAndRecurrence)
{
    TransactionDto record = expense();
    record.paid = 1;
    record.receipt_path = "/uploads/receipts/1.jpg";
    record.recurrence_interval = "Maandelijks"; // unknown code: recurs, but has no index
    TransactionRowData row = build_transaction_row(record);
    EXPECT_TRUE(row.is_paid);
    EXPECT_TRUE(row.has_receipt);
    EXPECT_FALSE(row.is_one_time);
    EXPECT_EQ(row.recurrence_index, 0);
    // The expected text equals the stored code, so an interval without an index still has
    // something to show.
    EXPECT_EQ(row.recurrence_text, QStringLiteral("Maandelijks"));

    // The second half turns each flag around on the same record: a paid value other than 1, an
    // empty receipt path, a one-time interval and an uppercase type.
    record.paid = 2;
    record.receipt_path = "";
    record.recurrence_interval = "geen";
    record.type = "INCOME";
    row = build_transaction_row(record);
    EXPECT_FALSE(row.is_paid) << "only 1 is paid";
    EXPECT_FALSE(row.has_receipt);
    EXPECT_TRUE(row.is_one_time);
    EXPECT_TRUE(row.is_income);
    EXPECT_EQ(row.recurrence_text, QStringLiteral("Eenmalig"));
}

TEST_F(TransactionRow, ColourIsTheCategorysOrElseTheKindsOne)
{
    struct Case {
        const char* type;
        std::optional<std::string> category_color;
        QColor expected;
    };
    // A category colour is used when it can be read as hexadecimal, after spaces and extra '#'
    // signs are removed. Absent, empty and unreadable values fall back to the colour of the kind:
    // red for an expense, green for income.
    const Case cases[] = {
        {"expense", std::nullopt, QColor(0xff, 0x57, 0x57)},
        {"income", std::nullopt, QColor(0x10, 0xb9, 0x81)},
        {"expense", "#3b82f6", QColor(0x3b, 0x82, 0xf6)},
        {"income", " ##3B82F6 ", QColor(0x3b, 0x82, 0xf6)},
        {"expense", "blue", QColor(0xff, 0x57, 0x57)},
        {"income", "", QColor(0x10, 0xb9, 0x81)},
    };
    for (const Case& c : cases) {
        TransactionDto record = expense();
        record.type = c.type;
        record.category_color = c.category_color;
        EXPECT_EQ(build_transaction_row(record).color, c.expected)
            << c.type << " " << c.category_color.value_or("(none)");
    }
}

TEST_F(TransactionRow, PaletteColourFollowsTheIdAndIdsAreKeptWhole)
{
    // Ids five apart share a colour. Negative ids wrap into the same range: -1 matches 14 and -5
    // matches 10.
    const std::pair<std::int64_t, QColor> cases[] = {
        {10, QColor(0x00, 0xb2, 0xb8)}, {11, QColor(0xff, 0xc7, 0x00)}, {12, QColor(0x00, 0xb2, 0xb8, 179)},
        {13, QColor(0x10, 0xb9, 0x81)}, {14, QColor(0xff, 0x57, 0x57)}, {-1, QColor(0xff, 0x57, 0x57)},
        {-5, QColor(0x00, 0xb2, 0xb8)},
    };
    for (const auto& [id, colour] : cases) {
        const TransactionRowData row = build_transaction_row(expense(id));
        EXPECT_EQ(row.palette_color, colour) << id;
        EXPECT_EQ(row.id, id);
    }
    // The 1 is made 64 bits wide before the shift; shifting a plain int by 40 is undefined. Cut to
    // 32 bits the id would be 3 and give green, not the red expected below.
    const std::int64_t big = (std::int64_t{1} << 40) + 3;
    EXPECT_EQ(build_transaction_row(expense(big)).id, big);
    EXPECT_EQ(build_transaction_row(expense(big)).palette_color,
              QColor(0xff, 0x57, 0x57)); // 2^40 + 3 = 4 (mod 5)
}
