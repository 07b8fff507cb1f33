// The costs and income pages' view models: rows, grouping, search and paging, records in and rows out.
#include "app/support/app_fixture.hpp"
#include "app/viewmodels/transaction_lists.hpp"
#include "app/viewmodels/transaction_row.hpp"
#include "core/format/money.hpp"
#include "core/text/language.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace tellura::app {
namespace {

// By default a one-time expense of 1, so a test spells out just the fields it is about. The fields
// not set here, such as display_date, cost_type and is_archived, keep the DTO's own defaults.
TransactionDto record(std::int64_t id, std::string description, std::string date,
                      std::string interval = "none", double amount = 1, std::string type = "expense")
{
    TransactionDto r;
    r.id = id;
    r.type = std::move(type);
    r.description = std::move(description);
    r.amount = amount;
    r.date = std::move(date);
    r.recurrence_interval = std::move(interval);
    return r;
}

// Reduces rows to one text each, so a single comparison checks which entries are present and in
// what order. The overload below does the same for grouped items that are not yet rows.
QStringList descriptions(const QList<TransactionRowData>& rows)
{
    QStringList list;
    for (const auto& row : rows)
        list.append(row.description);
    return list;
}

QStringList descriptions(const QList<TransactionItem>& items)
{
    QStringList list;
    for (const auto& item : items)
        list.append(item.description);
    return list;
}

// Sets the UI language for one test and puts Dutch back afterwards.
struct Language {
    explicit Language(std::int32_t index) { set_current_language(index); }
    // Runs on leaving the scope, also when a fatal assertion returns from the test early.
    ~Language() { set_current_language(kLanguageDutch); }
};

// The tests change the language; the fixture puts it back.
using TransactionRow = tellura::test::AppFixture;

TEST_F(TransactionRow, CopiesTheItemAndComposesTheTexts)
{
    // The id needs more than 32 bits, and the date differs from the display date set below, so the
    // checks show which of the two the row uses.
    TransactionDto r = record(5'000'000'003, "Huur", "2025-01-01", "maandelijks", 1234.5);
    r.display_date = "2025-03-07";
    r.paid = 1;
    r.is_incasso = 1;
    r.receipt_path = "bon.png";
    r.category_color = "#3b82f6";

    const TransactionRowData row = build_transaction_row(r);
    EXPECT_EQ(row.amount_text, "€ 1.234,50");
    EXPECT_EQ(row.badge_text, "Incasso");
    // The display date replaces the record's own date of 2025-01-01, both in the ISO field and in
    // the texts made from it.
    EXPECT_EQ(row.date, "2025-03-07");
    EXPECT_EQ(row.date_text, "07-03-2025");
    EXPECT_EQ(row.date_line, "07-03-2025  ·  Incasso");
    EXPECT_EQ(row.recurrence_text, "Maandelijks");
    EXPECT_EQ(row.recurrence_index, 4);
    EXPECT_EQ(row.description, "Huur");
    EXPECT_EQ(row.color, QColor(0x3b, 0x82, 0xf6));
    EXPECT_EQ(row.id, 5'000'000'003) << "ids are never cut";
    // 5,000,000,003 leaves remainder 3 when divided by 5, which selects green. Cut to 32 bits the
    // id would be 705,032,707, with remainder 2 and another colour. This colour is separate from
    // row.color, which comes from the category.
    EXPECT_EQ(row.palette_color, QColor(0x10, 0xb9, 0x81));
    EXPECT_TRUE(row.is_paid);
    EXPECT_TRUE(row.is_direct_debit);
    EXPECT_FALSE(row.is_savings);
    EXPECT_TRUE(row.has_receipt);
    EXPECT_FALSE(row.is_income);
    EXPECT_FALSE(row.is_one_time);
}

TEST_F(TransactionRow, BadgeColourAndDescriptionRules)
{
    struct Case {
        const char* name;
        TransactionDto record;
        QString badge, date_line, description;
        QColor color;
    };
    TransactionDto incasso_flag = record(1, "Energie", "2025-03-07");
    incasso_flag.is_incasso = 1;
    // Copied after the flag was set, so this record carries both the flag and an explicit cost
    // type, and the cost type has to win.
    TransactionDto normal_type = incasso_flag;
    normal_type.cost_type = "normaal";
    TransactionDto savings = record(1, "Buffer", "2025-03-07");
    savings.cost_type = "sparen";
    TransactionDto unknown_type = record(1, "Iets", "2025-03-07");
    unknown_type.cost_type = "luxe";
    // The capital in "Income" checks that the kind is recognised regardless of case: its fallback
    // colour is the green of income. The colour name "blue" is not accepted, so that fallback
    // applies.
    TransactionDto income = record(1, "", "2025-03-07", "none", 1, "Income");
    income.category_color = "blue";
    TransactionDto no_description = record(1, "", "", "none");
    // Makes the fields absent instead of empty. A missing date gives an empty date line, without a
    // separator left over.
    no_description.description.reset();
    no_description.date.reset();
    TransactionDto coloured = record(1, "Eten", "2025-3-7");
    // Spaces around the value and a doubled '#' are tolerated, and the digits may be in either
    // case.
    coloured.category_color = " ##00B2B8 ";

    const Case cases[] = {
        {"direct-debit flag", incasso_flag, "Incasso", "07-03-2025  ·  Incasso", "Energie",
         QColor("#ff5757")},
        {"cost type wins over the flag", normal_type, "", "07-03-2025", "Energie", QColor("#ff5757")},
        {"savings", savings, "Sparen", "07-03-2025  ·  Sparen", "Buffer", QColor("#ff5757")},
        {"unknown cost type", unknown_type, "", "07-03-2025", "Iets", QColor("#ff5757")},
        {"income, colour not hexadecimal", income, "", "07-03-2025", "Geen omschrijving", QColor("#10b981")},
        {"nothing but an id", no_description, "", "", "Geen omschrijving", QColor("#ff5757")},
        {"category colour", coloured, "", "7-3-2025", "Eten", QColor("#00b2b8")},
    };
    for (const Case& c : cases) {
        const TransactionRowData row = build_transaction_row(c.record);
        EXPECT_EQ(row.badge_text, c.badge) << c.name;
        EXPECT_EQ(row.date_line, c.date_line) << c.name;
        EXPECT_EQ(row.description, c.description) << c.name;
        EXPECT_EQ(row.color, c.color) << c.name;
        // The flags are derived from the Dutch badge text, so this loop has to run before the
        // language changes below.
        EXPECT_EQ(row.is_savings, c.badge == "Sparen") << c.name;
        EXPECT_EQ(row.is_direct_debit, c.badge == "Incasso") << c.name;
    }

    // Stays in force until the end of the test. The rows are built anew after it, because their
    // texts are composed in the language current at build time.
    const Language english(kLanguageEnglish);
    EXPECT_EQ(build_transaction_row(incasso_flag).date_line, "07-03-2025  ·  Direct debit");
    EXPECT_EQ(build_transaction_row(no_description).description, "No description");
}

TEST_F(TransactionRow, PaletteColourFollowsTheIdsRemainder)
{
    // The index is the id modulo 5, brought into 0..4 for negative ids too: -1 becomes 4, the
    // colour of 14, and -5 becomes 0. INT64_MIN has remainder -3, which becomes 2. Taking its
    // absolute value first would overflow, as it has no positive counterpart.
    const std::pair<std::int64_t, QColor> cases[] = {
        {10, QColor(0x00, 0xb2, 0xb8)},      {11, QColor(0xff, 0xc7, 0x00)},
        {12, QColor(0x00, 0xb2, 0xb8, 179)}, {13, QColor(0x10, 0xb9, 0x81)},
        {14, QColor(0xff, 0x57, 0x57)},      {-1, QColor(0xff, 0x57, 0x57)},
        {-5, QColor(0x00, 0xb2, 0xb8)},      {INT64_MIN, QColor(0x00, 0xb2, 0xb8, 179)},
    };
    for (const auto& [id, colour] : cases)
        EXPECT_EQ(transaction_palette_color(id), colour) << id;
}

TEST(GroupTransactions, EachEntryLandsInItsPagesModeInItsOrder)
{
    // Recurring and archived at once: archiving decides, so it is expected in the archive and not
    // among the recurring costs.
    TransactionDto archived_monthly = record(2, "Oude huur", "2024-01-01", "maandelijks");
    archived_monthly.is_archived = 1;
    TransactionDto archived_once = record(3, "Oude bon", "2025-02-01");
    archived_once.is_archived = 1;
    // Its own date is older than those of the other one-time entries; it comes first in that list
    // because the order follows the display date.
    TransactionDto shown_later = record(4, "Later getoond", "2025-01-01");
    shown_later.display_date = "2025-06-01";
    // Recurring entries are ordered by start date, oldest first. By its plain date of 2025-05-01
    // this one would come last; by its start in 2023 it comes first.
    TransactionDto start_first = record(7, "Sport", "2025-05-01", "wekelijks");
    start_first.start_date = "2023-01-01";
    const std::vector<TransactionDto> records{
        record(1, "Huur", "2024-06-01", "maandelijks"),
        archived_monthly,
        archived_once,
        shown_later,
        record(5, "Salaris", "2025-01-25", "maandelijks", 3000, "INCOME"),
        record(6, "Spaarpot", "2025-03-01", "none", 50, "savings"),
        start_first,
        record(8, "Bonus", "2025-04-01", "geen", 500, "income"),
        record(9, "Zonder interval", "2025-03-01", ""),
        record(10, "Gelijke datum", "2025-03-01"),
        record(11, "Hoofdletter", "2024-01-01", "Maandelijks"),
    };

    // The flag picks the page: true takes income in any letter case, false takes the rest, which
    // includes the "savings" type. Within a page, index 0 holds recurring, 1 one-time and 2
    // archived entries.
    const TransactionGroups costs = group_transactions(records, false);
    EXPECT_EQ(descriptions(costs[0].items), (QStringList{"Sport", "Hoofdletter", "Huur"}));
    // Newest first. The last three share 2025-03-01 and keep their input order, so the sort has to
    // be stable. An empty interval, "none" and "geen" each count as one-time, while the
    // capitalised "Maandelijks" above counts as recurring.
    EXPECT_EQ(descriptions(costs[1].items),
              (QStringList{"Later getoond", "Spaarpot", "Zonder interval", "Gelijke datum"}));
    EXPECT_EQ(descriptions(costs[2].items), (QStringList{"Oude bon", "Oude huur"}));
    EXPECT_EQ(costs[0].count, 3);
    EXPECT_EQ(costs[1].count, 4);
    EXPECT_EQ(costs[2].count, 2);
    // 1 + 50 + 1 + 1 = 53, the sum of this mode alone.
    EXPECT_EQ(costs[1].total_text, "€ 53,00");

    const TransactionGroups income = group_transactions(records, true);
    EXPECT_EQ(descriptions(income[0].items), QStringList{"Salaris"});
    EXPECT_EQ(descriptions(income[1].items), QStringList{"Bonus"});
    EXPECT_TRUE(income[2].items.isEmpty());
    EXPECT_EQ(income[2].total_text, "€ 0,00");
    EXPECT_EQ(income[2].count, 0);
}

TEST(GroupTransactions, TotalsAreSummedThenRoundedOnceAndNeverOverflow)
{
    // Amounts are added with their sign and the sign is dropped from the result: -12.5 + 2.5 = -10
    // shows as 10,00, where adding absolute values would give 15,00. 10.005 + 0.005 reaches 10.01
    // before any rounding; rounding the parts first could move the total by a cent. The last pair
    // exceeds the range of a double and is held at its maximum.
    const std::pair<std::vector<double>, QString> cases[] = {
        {{10.005, 0.005}, "€ 10,01"},
        {{-12.5, 2.5}, "€ 10,00"},
        {{}, "€ 0,00"},
        {{1.7e308, 1.7e308}, QString::fromStdString(format_amount(std::numeric_limits<double>::max()))},
    };
    for (const auto& [amounts, total] : cases) {
        std::vector<TransactionDto> records;
        // The records share one id and are still counted separately; the total does not merge
        // duplicates.
        for (double amount : amounts)
            records.push_back(record(1, "x", "2025-01-01", "none", amount));
        EXPECT_EQ(build_transaction_group(records).total_text, total) << amounts.size();
    }
}

TEST(Search, FoldsAccentsAndCaseButNotOtherLetters)
{
    const QList<TransactionItem> items{
        build_transaction_item(record(1, "Café Noir", "2025-01-01")),
        build_transaction_item(record(2, "CAFÉ", "2025-01-01")),
        build_transaction_item(record(3, "Straße", "2025-01-01")),
        build_transaction_item(record(4, "Ærø Øl", "2025-01-01")),
        build_transaction_item(record(5, "", "2025-01-01")),
        build_transaction_item(record(6, "Crème brûlée", "2025-01-01")),
    };
    // Only the description is searched, so "2025" finds nothing although each date contains it.
    // The text shown for an empty description is searched like any other. A single space is not
    // trimmed away: it finds the descriptions that contain one. An empty search keeps all items.
    const std::pair<QString, QStringList> cases[] = {
        {"cafe", {"Café Noir", "CAFÉ"}},
        {"CAFÉ", {"Café Noir", "CAFÉ"}},
        {"straße", {"Straße"}},
        {"strasse", {}},
        {"ærø", {"Ærø Øl"}},
        {"aero", {}},
        {"creme BRULEE", {"Crème brûlée"}},
        {" ", {"Café Noir", "Ærø Øl", "Geen omschrijving", "Crème brûlée"}},
        {"omschr", {"Geen omschrijving"}},
        {"", {"Café Noir", "CAFÉ", "Straße", "Ærø Øl", "Geen omschrijving", "Crème brûlée"}},
        {"2025", {}},
    };
    // The search text is normalised before the call, so both sides of the comparison have the same
    // folding; without that, "CAFÉ" would miss the folded "cafe".
    for (const auto& [search, found] : cases)
        EXPECT_EQ(descriptions(build_transaction_rows(items, normalize_search_text(search))), found)
            << search.toStdString();
    // The folding covers a fixed set of letters. Ý falls outside it and is only lowercased, and ß
    // stays one letter, which is why "strasse" does not find "Straße".
    EXPECT_EQ(normalize_search_text("ÀÁÂÃÄÅàáâãäåÇçÈÉÊËèéêëÌÍÎÏìíîïÑñÒÓÔÕÖòóôõöÙÚÛÜùúûüÝß"),
              QString(12, 'a') + "cc" + QString(8, 'e') + QString(8, 'i') + "nn" + QString(10, 'o') +
                  QString(8, 'u') + "ýß");
}

TEST(Paging, OnlyTheOneTimeAndArchivedModesArePaged)
{
    struct Case {
        const char* name;
        int mode;
        qsizetype matching;
        std::optional<int> size;
        bool searching;
        int stored;
        ListPaging expected;
    };
    // The expected values are page count, page, whether the bar shows, offset and size. Twelve
    // entries at five a page make 3 pages; stored page 5 is clamped to 3, so the offset is (3 - 1)
    // * 5 = 10, and zero or negative pages become 1. The bar depends on the number of entries and
    // not of pages: with an unlimited size, twelve entries fit on one page and the bar still
    // shows.
    const Case cases[] = {
        {"page 2 of 3", 1, 12, 5, false, 2, {3, 2, true, 5, 5}},
        {"past the end", 1, 12, 5, false, 5, {3, 3, true, 10, 5}},
        {"page 0", 2, 12, 5, false, 0, {3, 1, true, 0, 5}},
        {"negative page", 2, 12, 5, false, -4, {3, 1, true, 0, 5}},
        {"empty list still has a page", 1, 0, 10, false, 3, {1, 1, false, 0, 10}},
        {"unlimited size", 1, 12, std::nullopt, false, 4, {1, 1, true, 0, std::nullopt}},
        {"five entries: no bar", 1, 5, 5, false, 1, {1, 1, false, 0, 5}},
        {"six entries: bar", 1, 6, 5, false, 1, {2, 1, true, 0, 5}},
        {"a search shows everything", 1, 12, 5, true, 3, {1, 1, false, 0, std::nullopt}},
        {"mode 0 is never paged", 0, 40, 5, false, 3, {1, 1, false, 0, std::nullopt}},
        {"unknown mode", 7, 40, 5, false, 0, {1, 1, false, 0, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(page_list(c.mode, c.matching, c.size, c.searching, c.stored), c.expected) << c.name;
    EXPECT_EQ(page_size_of_index(0), 5);
    EXPECT_EQ(page_size_of_index(1), 10);
    EXPECT_EQ(page_size_of_index(2), 25);
    // No value means no limit. Indexes outside the list, such as -1, give the same result.
    EXPECT_EQ(page_size_of_index(3), std::nullopt);
    EXPECT_EQ(page_size_of_index(-1), std::nullopt);
}

// A tab switch shows page 1 of the new list, so the paged lists not shown hold just that page: nothing is
// built that a switch would throw away.
TEST(ListRows, CutsTheCurrentModeToItsPageAndTheOtherPagedModesToTheirFirst)
{
    std::vector<TransactionDto> records;
    for (int i = 1; i <= 12; ++i) {
        // The leading zero keeps the dates in ISO form, where text order and date order agree: 09
        // comes before 10.
        const std::string day = (i < 10 ? "0" : "") + std::to_string(i);
        records.push_back(record(i, "Eenmalig " + std::to_string(i), "2025-01-" + day));
        TransactionDto archived = record(100 + i, "Archief " + std::to_string(i), "2024-01-" + day);
        archived.is_archived = 1;
        records.push_back(archived);
    }
    // One recurring entry, so the mode that is never paged has a known size of 1 throughout.
    records.push_back(record(200, "Huur", "2024-01-01", "maandelijks"));
    const TransactionGroups groups = group_transactions(records, false);

    // Newest first, so page 3 of five rows holds the two oldest entries.
    ListRows rows = build_list_rows(groups, {1, "", 0, 5});
    // The arguments are mode, search, page-size index and stored page. Index 0 means five rows,
    // and page 5 is clamped to 3. Its offset of 10 leaves 12 - 10 = 2 rows.
    EXPECT_EQ(rows.paging, (ListPaging{3, 3, true, 10, 5}));
    EXPECT_EQ(descriptions(rows.rows[1]), (QStringList{"Eenmalig 2", "Eenmalig 1"}));
    EXPECT_EQ(descriptions(rows.rows[2]),
              (QStringList{"Archief 12", "Archief 11", "Archief 10", "Archief 9", "Archief 8"}))
        << "the mode not shown holds its first page";
    EXPECT_EQ(rows.rows[0].size(), 1);

    // Size index 1 means ten rows, so page 2 of the archive holds the last two. The stored page
    // belongs to the current mode; the one-time list starts at its first page with the same size.
    rows = build_list_rows(groups, {2, "", 1, 2});
    EXPECT_EQ(descriptions(rows.rows[2]), (QStringList{"Archief 2", "Archief 1"}));
    EXPECT_EQ(rows.rows[1].size(), 10);

    // Mode 0 ignores the stored page 3, and both paged lists are cut to their first five rows.
    rows = build_list_rows(groups, {0, "", 0, 3});
    EXPECT_EQ(rows.rows[0].size(), 1);
    EXPECT_EQ(rows.rows[1].size(), 5);
    EXPECT_EQ(rows.rows[2].size(), 5);
    // Outside 0..2 the archive list is shown, unpaged as before.
    rows = build_list_rows(groups, {7, "", 0, 1});
    EXPECT_EQ(rows.rows[2].size(), 12);

    // Index 3 sets no limit, so all twelve rows are there and the bar remains.
    rows = build_list_rows(groups, {1, "", 3, 1});
    EXPECT_EQ(rows.rows[1].size(), 12);
    EXPECT_TRUE(rows.paging.show_pagination);

    // A search applies to every mode; nothing found leaves empty lists and no bar.
    rows = build_list_rows(groups, {1, "1", 0, 3});
    // Four of the twelve names contain a "1". They are all returned although size index 0 would
    // allow five and page 3 was stored, because a search turns paging off.
    EXPECT_EQ(descriptions(rows.rows[1]),
              (QStringList{"Eenmalig 12", "Eenmalig 11", "Eenmalig 10", "Eenmalig 1"}));
    EXPECT_EQ(rows.rows[2].size(), 4);
    EXPECT_TRUE(rows.rows[0].isEmpty());
    EXPECT_EQ(rows.paging, (ListPaging{1, 1, false, 0, std::nullopt}));
    rows = build_list_rows(groups, {2, "zzz", 0, 1});
    EXPECT_TRUE(rows.rows[0].isEmpty() && rows.rows[1].isEmpty() && rows.rows[2].isEmpty());
    EXPECT_FALSE(rows.paging.show_pagination);
}

} // namespace
} // namespace tellura::app
