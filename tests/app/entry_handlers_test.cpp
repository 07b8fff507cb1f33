// The entry dialog's handlers against the fake service: what is sent, what the window shows afterwards,
// and what reloads.
#include "app/handlers/entry_form.hpp"
#include "app/handlers/entry_handlers.hpp"
#include "app/support/app_fixture.hpp"
#include "core/format/dates.hpp"
#include "core/support/fixed_wall_clock.hpp"

using namespace tellura;
using namespace tellura::app;
using tellura::testing::ScriptedResponse;
using tellura::testing::TransactionSeed;

namespace {

// Runs the real dialog handlers on a window that is signed in to the fake service. The two reloads
// are replaced by counters, so a test can tell whether a save or delete refreshed the lists and
// the dashboard without those pages loading anything.
class EntryHandlers : public test::AppFixture {
protected:
    EntryHandlers()
        : AppFixture({.service = Service::signed_in, .workers = 2, .window = true})
    {
        context_.load = load_context();
        // The handlers share this cell with the fixture, so categories that a test sets later are
        // the ones the dialog's category index refers to.
        context_.category_list = cells_.category_list;
        context_.reload_transactions = [this](MainWindow&) { ++transaction_reloads_; };
        // On the first successful save the list counter is already 1 while this one is 0, so 0 + 1
        // matches. If the dashboard reloaded first, the comparison would be 1 against 0 and fail.
        context_.reload_dashboard = [this](MainWindow&) {
            // The lists reload first.
            EXPECT_EQ(dashboard_reloads_ + 1, transaction_reloads_);
            ++dashboard_reloads_;
        };
        install_entry_dialog_handlers(window(), context_);
    }

    EntryDialogState& entry() { return *window().entry(); }

    // Fills the dialog as a user would. Opening the form resets its fields, so the texts have to
    // be set after that call.
    void fill_new(const QString& description, const QString& amount, const QString& date)
    {
        window().open_new_entry_form(QStringLiteral("expense"));
        entry().set_entry_description(description);
        entry().set_entry_amount_text(amount);
        entry().set_entry_date(date);
    }

    // Opens the dialog on an existing entry, as a row's edit action does.
    void edit(std::int64_t id)
    {
        // Without this, a dialog left open by an earlier step would satisfy the wait below before
        // the requested entry had loaded.
        entry().set_transaction_dialog_open(false); // as the dialog's own close does
        window().edit_transaction(double(id));
        ASSERT_TRUE(wait_for([&] { return entry().transaction_dialog_open(); }));
    }

    // Waits until the busy flag drops, which marks the end of a save or delete. The handlers raise
    // the flag before they return, so calling this right after them cannot miss the operation.
    // When nothing is running it returns true at once.
    bool wait_for_result()
    {
        return wait_for([&] { return !entry().transaction_saving(); });
    }

    EntryHandlerContext context_;
    int transaction_reloads_ = 0;
    int dashboard_reloads_ = 0;
};

} // namespace

// Every field starts with a leftover value, so one that opening forgets to reset shows up. The
// busy flag is the exception: it belongs to a request that may still be running, and clearing it
// would let a second save start beside the first.
TEST_F(EntryHandlers, OpeningANewEntryPreparesAnEmptyFormForTodayAndKeepsTheBusyFlag)
{
    // Pins today's date, which the new form takes as its default, so the expected text does not
    // depend on the day the test runs.
    const test::FixedWallClock clock(CivilDate{2025, 3, 7});
    entry().set_entry_id(9);
    entry().set_entry_description(QStringLiteral("oud"));
    entry().set_entry_message(QStringLiteral("oude melding"));
    entry().set_entry_recurrence_index(3);
    entry().set_entry_category_index(2);
    entry().set_transaction_saving(true);

    window().open_new_entry_form(QStringLiteral("income"));

    EXPECT_EQ(entry().entry_id(), 0);
    EXPECT_EQ(entry().entry_kind(), QStringLiteral("income"));
    EXPECT_EQ(entry().entry_description(), QString());
    EXPECT_EQ(entry().entry_amount_text(), QString());
    EXPECT_EQ(entry().entry_date(), QStringLiteral("2025-03-07"));
    EXPECT_EQ(entry().entry_recurrence_index(), 0);
    EXPECT_EQ(entry().entry_original_recurrence_index(), 0);
    EXPECT_EQ(entry().entry_category_index(), 0);
    EXPECT_EQ(entry().entry_message(), QString());
    EXPECT_TRUE(entry().transaction_dialog_open());
    EXPECT_TRUE(entry().transaction_saving());
}

// Follows a new entry from the typed form to the stored transaction: the checks clean the input,
// the request goes out while the busy flag is up, and success closes the dialog and reloads the
// lists and then the dashboard once each.
TEST_F(EntryHandlers, ANewEntryIsPostedThenTheDialogClosesAndListsAndDashboardReload)
{
    fake().state().add_category(user_id_, "Wonen");
    const std::int64_t food = fake().state().add_category(user_id_, "Eten");
    // Choice 2 is the second element here, so the request must carry the id the service gave to
    // "Eten".
    cells_.category_list->set({{1, "Wonen", std::nullopt}, {food, "Eten", std::nullopt}});

    fill_new(QStringLiteral("  Boodschappen "), QStringLiteral("€ 1.234,50"), QStringLiteral("2025-03-07"));
    entry().set_entry_recurrence_index(4);
    entry().set_entry_category_index(2);
    window().save_transaction();
    EXPECT_TRUE(entry().transaction_saving());
    ASSERT_TRUE(wait_for_result());

    ASSERT_EQ(fake().count("POST", "/api/transactions"), 1u);
    const auto sent = fake().last_request("POST", "/api/transactions")->json();
    // Compares the whole body, so an extra or missing field fails just like a wrong value.
    EXPECT_EQ(sent, (nlohmann::json{{"type", "expense"},
                                    {"description", "Boodschappen"},
                                    {"amount", 1234.5},
                                    {"date", "2025-03-07"},
                                    {"recurrenceInterval", "maandelijks"},
                                    {"categoryId", food}}));
    EXPECT_FALSE(entry().transaction_dialog_open());
    EXPECT_EQ(entry().entry_message(), QString());
    EXPECT_EQ(transaction_reloads_, 1);
    EXPECT_EQ(dashboard_reloads_, 1);
    EXPECT_EQ(fake().state().transactions(user_id_).size(), 1u);
}

// The checks run before anything is sent, so a refused form shows its message at once, never
// raises the busy flag and leaves the dialog open for correction. Once the amount is valid, the
// next save gets as far as the date and replaces the message.
TEST_F(EntryHandlers, AFormThatFailsItsChecksShowsTheMessageAndSendsNothing)
{
    fill_new(QStringLiteral("Huur"), QStringLiteral("1e999"), QStringLiteral("2025-03-07"));
    window().save_transaction();
    EXPECT_EQ(entry().entry_message(), QString::fromUtf8(kEntryAmountInvalidText));
    EXPECT_FALSE(entry().transaction_saving());

    entry().set_entry_amount_text(QStringLiteral("12,50"));
    entry().set_entry_date(QStringLiteral("2025-2-3"));
    window().save_transaction();
    EXPECT_EQ(entry().entry_message(), QString::fromUtf8(kEntryDateInvalidText));
    EXPECT_TRUE(entry().transaction_dialog_open());

    // Lets pending work finish first, so that a request sent by mistake would be counted.
    settle();
    EXPECT_TRUE(fake().requests().empty());
    EXPECT_EQ(transaction_reloads_, 0);
}

// Holding the first request at the service keeps the busy flag up for as long as the test needs.
// The second save and the delete must then return without sending, otherwise one double click
// could store the entry twice.
TEST_F(EntryHandlers, ASecondSaveWhileOneRunsIsIgnored)
{
    fill_new(QStringLiteral("Huur"), QStringLiteral("800"), QStringLiteral("2025-03-01"));
    fake().hold_requests("/api/transactions");
    window().save_transaction();
    ASSERT_TRUE(fake().wait_for_held(1));
    window().save_transaction();
    window().delete_transaction();
    settle();
    EXPECT_EQ(fake().held_count(), 1u);

    fake().release_held();
    ASSERT_TRUE(wait_for_result());
    // Gives a save that was queued instead of ignored the chance to appear before the requests are
    // counted.
    settle();
    EXPECT_EQ(fake().count("POST", "/api/transactions"), 1u);
    EXPECT_EQ(transaction_reloads_, 1);
}

// Follows an edit from loading the entry to sending it back. The stored interval opens as index 4
// for both the current and the original choice, so the first save leaves it out, and the second
// save, with index 0, sends it.
TEST_F(EntryHandlers, EditingFillsTheFormAndAnUnchangedRecurrenceIsNotSent)
{
    const std::int64_t home = fake().state().add_category(user_id_, "Wonen");
    const std::int64_t id =
        fake().state().add_transaction(user_id_, TransactionSeed{.type = "expense",
                                                                 .description = "Internet",
                                                                 .amount = 12.5,
                                                                 .date = "2025-01-15",
                                                                 .recurrence = "maandelijks",
                                                                 .category_id = home});
    // The entry's category is placed second, so the expected index 2 comes from finding its id in
    // the list and not from a default.
    cells_.category_list->set({{home + 100, "Eten", std::nullopt}, {home, "Wonen", std::nullopt}});

    edit(id);
    EXPECT_EQ(entry().entry_id(), id);
    EXPECT_EQ(entry().entry_kind(), QStringLiteral("expense"));
    EXPECT_EQ(entry().entry_description(), QStringLiteral("Internet"));
    EXPECT_EQ(entry().entry_amount_text(), QStringLiteral("12.50"));
    EXPECT_EQ(entry().entry_date(), QStringLiteral("2025-01-15"));
    EXPECT_EQ(entry().entry_recurrence_index(), 4);
    EXPECT_EQ(entry().entry_original_recurrence_index(), 4);
    EXPECT_EQ(entry().entry_category_index(), 2);

    entry().set_entry_amount_text(QStringLiteral("13,75"));
    window().save_transaction();
    ASSERT_TRUE(wait_for_result());
    const std::string path = "/api/transactions/" + std::to_string(id);
    ASSERT_EQ(fake().count("PUT", path), 1u);
    // The exact comparison proves that the update carries neither the interval nor the entry's
    // type.
    EXPECT_EQ(
        fake().last_request("PUT", path)->json(),
        (nlohmann::json{
            {"description", "Internet"}, {"amount", 13.75}, {"date", "2025-01-15"}, {"categoryId", home}}));
    EXPECT_FALSE(entry().transaction_dialog_open());
    EXPECT_EQ(dashboard_reloads_, 1);

    // Changed to one-time, the interval goes along.
    edit(id);
    entry().set_entry_recurrence_index(0);
    window().save_transaction();
    ASSERT_TRUE(wait_for_result());
    // A missing key yields an empty string here, so leaving out the interval fails the comparison
    // instead of throwing.
    EXPECT_EQ(fake().last_request("PUT", path)->json().value("recurrenceInterval", ""), "none");
}

// The service has no entry 4242. The dialog opens only once an entry has loaded, so a failed load
// leaves it closed and sets no message in it.
TEST_F(EntryHandlers, AnEntryThatCannotBeLoadedOpensNoDialog)
{
    window().edit_transaction(4242);
    ASSERT_TRUE(wait_for([&] { return fake().count("GET", "/api/transactions/4242") == 1; }));
    // The count rises when the request arrives at the service, so the handler still needs time to
    // deal with the answer.
    settle();
    EXPECT_FALSE(entry().transaction_dialog_open());
    EXPECT_EQ(entry().entry_message(), QString());
}

// The load's answer arrives after the user has moved on to a new entry. It must be dropped,
// because filling the form then would replace the user's input and turn a create into an update of
// entry id.
TEST_F(EntryHandlers, ASlowEditLoadDoesNotOverwriteANewEntryFormOpenedMeanwhile)
{
    const std::int64_t id = fake().state().add_transaction(
        user_id_, TransactionSeed{.description = "Oud", .amount = 5, .date = "2025-01-01"});
    fake().hold_requests("/api/transactions/*");
    window().edit_transaction(double(id));
    ASSERT_TRUE(fake().wait_for_held(1));
    window().open_new_entry_form(QStringLiteral("income"));
    fake().release_held();
    settle();
    EXPECT_EQ(entry().entry_id(), 0);
    EXPECT_EQ(entry().entry_kind(), QStringLiteral("income"));
    EXPECT_EQ(entry().entry_description(), QString());
}

// The two failures are reported differently: a refused create shows the error text from the
// service's answer, and a refused update shows just the HTTP status. In both cases the dialog
// stays open and nothing reloads.
TEST_F(EntryHandlers, RefusedSavesShowTheServiceTextOnCreateAndTheStatusOnUpdate)
{
    fake().on("POST", "/api/transactions",
              ScriptedResponse::json(500, {{"error", "Opslaan mislukt bij de bank."}}));
    fill_new(QStringLiteral("Huur"), QStringLiteral("800"), QStringLiteral("2025-03-01"));
    window().save_transaction();
    ASSERT_TRUE(wait_for_result());
    EXPECT_EQ(entry().entry_message(), QStringLiteral("Opslaan mislukt bij de bank."));
    EXPECT_TRUE(entry().transaction_dialog_open());
    // The typed text survives a refused save, so the user can try again without entering it anew.
    EXPECT_EQ(entry().entry_description(), QStringLiteral("Huur"));

    const std::int64_t id = fake().state().add_transaction(
        user_id_, TransactionSeed{.description = "Water", .amount = 20, .date = "2025-01-01"});
    // The dialog is still open from the refused create, which is why edit() closes it before
    // loading.
    edit(id);
    fake().on("PUT", "/api/transactions/*", ScriptedResponse::json(500, {{"error", "Kapot."}}));
    window().save_transaction();
    ASSERT_TRUE(wait_for_result());
    EXPECT_EQ(entry().entry_message(), QStringLiteral("HTTP 500"));
    EXPECT_TRUE(entry().transaction_dialog_open());
    EXPECT_EQ(transaction_reloads_, 0);
    EXPECT_EQ(dashboard_reloads_, 0);
}

// Delete works on the id held by the form. A new entry has id 0, so there is nothing to remove and
// no request goes out. An existing one goes through the same busy flag, close and reload steps as
// a save.
TEST_F(EntryHandlers, DeleteSendsTheEditedEntryAndDoesNothingForANewOne)
{
    window().open_new_entry_form(QStringLiteral("expense"));
    window().delete_transaction();
    EXPECT_FALSE(entry().transaction_saving());
    settle();
    EXPECT_TRUE(fake().requests().empty());

    const std::int64_t id = fake().state().add_transaction(
        user_id_, TransactionSeed{.description = "Sportschool", .amount = 30, .date = "2025-01-01"});
    edit(id);
    window().delete_transaction();
    EXPECT_TRUE(entry().transaction_saving());
    ASSERT_TRUE(wait_for_result());
    EXPECT_EQ(fake().count("DELETE", "/api/transactions/" + std::to_string(id)), 1u);
    EXPECT_FALSE(entry().transaction_dialog_open());
    EXPECT_EQ(transaction_reloads_, 1);
    EXPECT_EQ(dashboard_reloads_, 1);
    EXPECT_TRUE(fake().state().transactions(user_id_).empty());

    // Deleting what is gone by now: the status shows and nothing reloads.
    entry().set_entry_id(id);
    entry().set_transaction_dialog_open(true);
    window().delete_transaction();
    ASSERT_TRUE(wait_for_result());
    EXPECT_EQ(entry().entry_message(), QStringLiteral("HTTP 404"));
    // Still 1 from the successful delete above, so the failed one added no reload.
    EXPECT_EQ(transaction_reloads_, 1);
}
