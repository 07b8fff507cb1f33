// The entry dialog's checks and the body it sends, and how an existing entry fills the form.
#include "app/handlers/entry_form.hpp"

#include <gtest/gtest.h>

using namespace tellura;
using namespace tellura::app;

namespace {

// A form that passes every check, so a test that changes one field knows that field causes the
// result. The id is left at its default, which makes check_entry_form build a create request.
EntryFormInput valid_new_entry()
{
    EntryFormInput form;
    form.kind = "expense";
    form.description = "Huur";
    form.amount_text = "12,50";
    form.date = "2025-03-07";
    return form;
}

// The ids differ from the list positions, so code that sent the chosen index instead of the
// category's id would fail the tests.
const std::vector<CategoryDto> kThreeCategories{
    {11, "Wonen", std::nullopt}, {22, "Eten", std::nullopt}, {33, "Vervoer", std::nullopt}};

} // namespace

// Each row pairs typed text with the one message the user should see. The second row is wrong in
// all three fields and still reports the description, which shows that the description is checked
// first and that messages are not combined.
TEST(EntryForm, TheFirstFailingCheckGivesItsMessage)
{
    struct Case {
        const char* description;
        const char* amount;
        const char* date;
        const char* message;
    };
    // Amounts follow one reading: when a comma is present, dots are dropped and the comma becomes
    // the decimal point. So "12,345.67" turns into 12.34567, which has more than two decimals and
    // is refused. Dates need the full yyyy-mm-dd shape with leading zeros, and "2025-00-10" shows
    // that the month's range counts too.
    const Case cases[] = {
        {"   ", "12,50", "2025-03-07", kEntryDescriptionMissingText},
        {"\u00a0\t", "abc", "nonsense", kEntryDescriptionMissingText}, // a no-break space is blank too
        {"Huur", "0", "2025-03-07", kEntryAmountInvalidText},
        {"Huur", "-5", "2025-03-07", kEntryAmountInvalidText},
        {"Huur", "abc", "2025-03-07", kEntryAmountInvalidText},
        {"Huur", "", "2025-03-07", kEntryAmountInvalidText},
        {"Huur", "1e999", "2025-03-07", kEntryAmountInvalidText}, // infinity is no amount
        {"Huur", "nan", "2025-03-07", kEntryAmountInvalidText},
        {"Huur", "12,5,0", "2025-03-07", kEntryAmountInvalidText},
        {"Huur", "1.500", "2025-03-07", kEntryAmountInvalidText},     // more than cents
        {"Huur", "12,345.67", "2025-03-07", kEntryAmountInvalidText}, // reads as 12.34567
        {"Huur", "12,50", "2025-2-3", kEntryDateInvalidText},
        {"Huur", "12,50", "03-02-2025", kEntryDateInvalidText},
        {"Huur", "12,50", " 2025-03-07", kEntryDateInvalidText}, // checked as typed
        {"Huur", "12,50", "2025-00-10", kEntryDateInvalidText},
        {"Huur", "12,50", "", kEntryDateInvalidText},
    };
    for (const Case& c : cases) {
        EntryFormInput form = valid_new_entry();
        form.description = c.description;
        form.amount_text = c.amount;
        form.date = c.date;
        // An empty category list is enough here, because a missing category is not an error.
        const auto checked = check_entry_form(form, {});
        ASSERT_FALSE(checked) << c.description << " | " << c.amount << " | " << c.date;
        EXPECT_EQ(checked.error(), c.message) << c.description << " | " << c.amount << " | " << c.date;
    }
}

// Amounts reach the service as numbers, whatever separators were typed. In "€ 1.234,50" the comma
// marks the decimals, so the dot is a thousands separator and 1234.5 is sent. "12.50" has no
// comma, so its dot is the decimal point. Euro signs, a leading plus and spaces, no-break ones
// included, are ignored.
TEST(EntryForm, ANewEntrySendsEveryFieldWithTheAmountReadTheDutchWay)
{
    struct Case {
        const char* typed;
        double sent;
    };
    const Case cases[] = {
        {"12,50", 12.5},       {"12.50", 12.5}, {"€ 1.234,50", 1234.5},     {"1 000", 1000}, {"€12", 12},
        {"1.234,56", 1234.56}, {"+5", 5},       {"\u00a012,50\u00a0", 12.5}};
    for (const Case& c : cases) {
        EntryFormInput form = valid_new_entry();
        form.amount_text = c.typed;
        const auto checked = check_entry_form(form, {});
        ASSERT_TRUE(checked) << c.typed;
        // The result is a variant of create and update requests. get_if returns null for the wrong
        // alternative, so this also proves that a form without an id becomes a create.
        const auto* create = std::get_if<api::TransactionCreateRequest>(&checked.value());
        ASSERT_NE(create, nullptr);
        EXPECT_DOUBLE_EQ(create->amount, c.sent) << c.typed;
    }

    EntryFormInput form = valid_new_entry();
    form.kind = "income";
    // Trimming has to remove the no-break space as well as the plain ones, while the text in
    // between is kept.
    form.description = "  Salaris \u00a0";
    form.recurrence_index = 4;
    const auto checked = check_entry_form(form, {});
    ASSERT_TRUE(checked);
    const auto& create = std::get<api::TransactionCreateRequest>(checked.value());
    EXPECT_EQ(create.type, "income");
    EXPECT_EQ(create.description, "Salaris");
    EXPECT_EQ(create.date, "2025-03-07");
    EXPECT_EQ(create.recurrence_interval, "maandelijks");
    EXPECT_EQ(create.category_id, std::nullopt);
}

// Index 0 means no category, and index n means element n - 1 of the list: 2 picks the second
// category and sends 22. An index outside the list sends no category instead of failing the form,
// so an entry can be saved before the categories have loaded.
TEST(EntryForm, CategoryChoiceStandsForThatEntryOfTheListOrForNone)
{
    struct Case {
        int index;
        std::vector<CategoryDto> categories;
        std::optional<std::int64_t> sent;
    };
    const Case cases[] = {
        {0, kThreeCategories, std::nullopt},
        {1, kThreeCategories, 11},
        {2, kThreeCategories, 22},
        {3, kThreeCategories, 33},
        {4, kThreeCategories, std::nullopt}, // past the end
        {2, {}, std::nullopt},               // not loaded yet
        {-1, kThreeCategories, std::nullopt},
    };
    for (const Case& c : cases) {
        EntryFormInput form = valid_new_entry();
        form.category_index = c.index;
        const auto checked = check_entry_form(form, c.categories);
        ASSERT_TRUE(checked);
        EXPECT_EQ(std::get<api::TransactionCreateRequest>(checked.value()).category_id, c.sent) << c.index;
    }
}

// Valid choices run from 0 to 7. Anything outside falls back to "none", the same code as index 0,
// so 8 and -2 never read past the table.
TEST(EntryForm, RecurrenceCodeOfTheChoiceWithOutOfRangeIndicesOneTime)
{
    const std::pair<int, const char*> cases[] = {{0, "none"},      {1, "wekelijks"}, {3, "4-wekelijks"},
                                                 {7, "jaarlijks"}, {8, "none"},      {-2, "none"}};
    for (const auto& [index, code] : cases) {
        EntryFormInput form = valid_new_entry();
        form.recurrence_index = index;
        const auto checked = check_entry_form(form, {});
        ASSERT_TRUE(checked);
        EXPECT_EQ(std::get<api::TransactionCreateRequest>(checked.value()).recurrence_interval, code)
            << index;
    }
}

// The form carries the recurrence index it opened with next to the current one, and the update
// holds an interval only when the two differ. 4 against 4 sends nothing, 0 against 4 sends "none",
// and 0 against 0 again sends nothing.
TEST(EntryForm, AnUpdateSendsTheRecurrenceOnlyWhenTheUserChangedIt)
{
    EntryFormInput form = valid_new_entry();
    // A nonzero id turns the checked form into an update request instead of a create.
    form.id = 42;
    form.original_recurrence_index = 4;
    form.recurrence_index = 4;
    form.category_index = 2;
    auto checked = check_entry_form(form, kThreeCategories);
    ASSERT_TRUE(checked);
    const auto* update = std::get_if<api::TransactionUpdateRequest>(&checked.value());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->recurrence_interval, std::nullopt);
    EXPECT_EQ(update->description, "Huur");
    EXPECT_DOUBLE_EQ(update->amount, 12.5);
    EXPECT_EQ(update->date, "2025-03-07");
    EXPECT_EQ(update->category_id, 22);

    form.recurrence_index = 0;
    checked = check_entry_form(form, kThreeCategories);
    ASSERT_TRUE(checked);
    EXPECT_EQ(std::get<api::TransactionUpdateRequest>(checked.value()).recurrence_interval, "none");

    // An interval the form does not know opens as index 0 and stays untouched on the service.
    form.original_recurrence_index = 0;
    checked = check_entry_form(form, kThreeCategories);
    ASSERT_TRUE(checked);
    EXPECT_EQ(std::get<api::TransactionUpdateRequest>(checked.value()).recurrence_interval, std::nullopt);
}

// Fills the form from a complete entry and from a nearly empty one, then feeds the second back
// through the check. The first id lies above 4,294,967,295, so any 32-bit step on the way would
// change it.
TEST(EntryForm, AnExistingEntryFillsTheForm)
{
    TransactionDto entry;
    entry.id = 5'000'000'000; // ids are 64-bit end to end
    entry.type = "expense";
    entry.description = "Internet";
    entry.amount = 12.5;
    entry.date = "2025-03-07";
    // Set to a different day than date to show that the form edits the entry's own date and not
    // the displayed one.
    entry.display_date = "2025-04-07";
    entry.recurrence_interval = "maandelijks";
    entry.category_id = 33;
    EXPECT_EQ(entry_form_of(entry, kThreeCategories),
              (EntryFormFill{5'000'000'000, "expense", "Internet", "12.50", "2025-03-07", 4, 3}));

    TransactionDto bare;
    bare.id = 7;
    bare.type = "INCOME";
    bare.amount = -3;
    // Codes are matched with their exact case, so the capital letter is enough to make this one
    // unknown and give index 0.
    bare.recurrence_interval = "Maandelijks"; // unknown code
    bare.category_id = 99;                    // not among the loaded ones
    EXPECT_EQ(entry_form_of(bare, kThreeCategories), (EntryFormFill{7, "INCOME", "", "-3.00", "", 0, 0}));

    // And saved unchanged, the empty description is the first thing the dialog asks for.
    const EntryFormFill fill = entry_form_of(bare, kThreeCategories);
    // The recurrence index is passed twice, as the current and as the original choice, so a form
    // nobody touched counts as unchanged. The amount "-3.00" and the empty date would fail as
    // well, but the description comes first.
    EntryFormInput form{fill.id,
                        fill.kind,
                        fill.description,
                        fill.amount_text,
                        fill.date,
                        fill.recurrence_index,
                        fill.recurrence_index,
                        fill.category_index};
    const auto checked = check_entry_form(form, kThreeCategories);
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.error(), kEntryDescriptionMissingText);
}

// The text uses a dot and no thousands separators, so the form's own amount check reads it back as
// the same value. 1e20 is beyond the range of a 64-bit integer, which rules out formatting by way
// of whole cents in such a type.
TEST(EntryForm, TwoDecimalTextRoundsAndKeepsTheSign)
{
    EXPECT_EQ(two_decimal_text(12.5), "12.50");
    EXPECT_EQ(two_decimal_text(-3), "-3.00");
    EXPECT_EQ(two_decimal_text(0), "0.00");
    EXPECT_EQ(two_decimal_text(1234567.891), "1234567.89");
    EXPECT_EQ(two_decimal_text(1e20), "100000000000000000000.00");
}
