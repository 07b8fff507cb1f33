// The list load, the page-load dispatch and the row actions, run against the fake service: what is asked of
// the service, and what the costs and income pages show afterwards.
#include "app/handlers/page_load_dispatch.hpp"
#include "app/handlers/row_actions.hpp"
#include "app/loads/transactions_load.hpp"
#include "app/state/transaction_cache.hpp"
#include "app/support/app_fixture.hpp"
#include "core/format/dates.hpp"
#include "core/support/fixed_wall_clock.hpp"
#include "core/text/language.hpp"

namespace tellura::app {
namespace {

using testing::ScriptedResponse;
using testing::TransactionSeed;
using Json = nlohmann::json;

// Counting by this path also takes in requests that carry a query, such as the includeArchived one
// that the list load sends.
constexpr const char* kAllPath = "/api/transactions/all";

QStringList descriptions(const RowModel<TransactionRowData>* model)
{
    QStringList list;
    for (const auto& row : model->rows())
        list.append(row.description);
    return list;
}

class TransactionListHandlersTest : public test::AppFixture {
protected:
    // Two workers let a second load run while the first one's request is held at the service.
    TransactionListHandlersTest()
        : AppFixture({.service = Service::signed_in, .workers = 2, .window = true})
    {
        // Ties the cache to the signed-in scope: ending the scope empties it, which the sign-out
        // test relies on.
        clear_transaction_cache_on_end(*scope_);

        // The hooks only note their name and argument and send nothing, so any request seen after
        // a page load comes from the list load itself.
        PageLoadHooks hooks;
        hooks.savings_goals = [this](MainWindow&) { started_.append("sparen"); };
        hooks.insights = [this](MainWindow&, std::int32_t year) {
            started_.append("inzicht " + number(year));
        };
        hooks.receipts = [this](MainWindow&) { started_.append("bonnetjes"); };
        hooks.year_overview = [this](MainWindow&, std::int32_t year) {
            started_.append("jaar " + number(year));
        };
        hooks.calendar = [this](MainWindow&, YearMonth month) {
            started_.append("kalender " + number(month.year) + "-" + number(std::int32_t(month.month)));
        };
        hooks.activity = [this](MainWindow&) { started_.append("activiteiten"); };
        install_load_page_data(window(), {load_context(), cells_, hooks});
        install_refresh_transaction_list(window());
        install_set_transaction_archived(window(), {load_context(), cells_.dashboard_month});
        install_set_occurrence_paid(window(), {load_context(), cells_.dashboard_month});
    }

    // QString::number ignores the locale, so a year reads 2023 without a group separator and a
    // month has no leading zero: September 2025 gives "2025-9".
    static QString number(std::int32_t value) { return QString::number(value); }

    std::int64_t add(TransactionSeed seed)
    {
        return fake().state().add_transaction(user_id_, std::move(seed));
    }

    // Shows the costs page and waits until its list has arrived.
    void load_lists(std::size_t expected_requests = 1)
    {
        // The loading flag goes up before this call returns, so the wait below cannot mistake a
        // load that has not begun for one that is over.
        window().load_page_data("kosten");
        // The count runs on since the last clear_requests(), so a second load in the same test has
        // to ask for 2. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return fake().count("GET", kAllPath) >= expected_requests && !lists().transactions_loading();
            },
            5000));
    }

    TransactionListsState& lists() { return *window().transactions(); }

    QStringList started_;
};

TEST_F(TransactionListHandlersTest, EachPageIdStartsItsOwnLoad)
{
    // Three different values, none equal to the clock's date, so the noted text shows which source
    // the dispatch read.
    cells_.insights_year->set(2023);
    cells_.overview_year->set(2021);
    cells_.calendar_month->set({2020, 6});
    const test::FixedWallClock clock(CivilDate{2025, 9, 14});

    struct Case {
        const char* page;
        QStringList started;
        std::size_t list_requests;
    };
    // The calendar case expects 2025-9 and not the 2020-6 set above, because the dispatch moves
    // the calendar to the clock's month before it calls the hook. Page ids match by exact case:
    // "Kosten" starts nothing, and neither do an empty id or pages without a load here.
    const Case cases[] = {
        {"sparen", {"sparen"}, 0},
        {"inzicht", {"inzicht 2023"}, 0},
        {"bonnetjes", {"bonnetjes"}, 0},
        {"jaar", {"jaar 2021"}, 0},
        {"kalender", {"kalender 2025-9"}, 0},
        {"activiteiten", {"activiteiten"}, 0},
        {"kosten", {}, 1},
        {"inkomsten", {}, 1},
        {"Kosten", {}, 0},
        {"dashboard", {}, 0},
        {"profiel", {}, 0},
        {"", {}, 0},
    };
    for (const Case& c : cases) {
        started_.clear();
        fake().clear_requests();
        window().load_page_data(c.page);
        EXPECT_EQ(started_, c.started) << c.page;
        // Read before settle(), because the flag must already be up when load_page_data returns;
        // pages without a list load must leave it down.
        EXPECT_EQ(lists().transactions_loading(), c.list_requests > 0) << c.page;
        settle();
        EXPECT_FALSE(lists().transactions_loading()) << c.page;
        EXPECT_EQ(fake().requests().size(), c.list_requests) << c.page;
        // Both list pages send this same request, with the archived entries included, since one
        // answer fills all three modes of both pages.
        EXPECT_EQ(fake().count("GET", "/api/transactions/all?includeArchived=1"), c.list_requests) << c.page;
    }
    EXPECT_EQ(cells_.calendar_month->get(), (YearMonth{2025, 9})) << "the calendar goes back to this month";
    EXPECT_EQ(cells_.insights_year->get(), 2023);
    EXPECT_EQ(window().session()->page(), "dashboard") << "the dispatch never writes the page";
}

TEST_F(TransactionListHandlersTest, OneLoadBuildsBothPagesAndRefreshRebuildsFromTheCache)
{
    // The entries spread over the modes as follows: an archived one goes to mode 2, a recurring
    // one to mode 0 and a single one to mode 1. So the expenses give 950 in mode 0, 4.50 in mode 1
    // and 20 in mode 2, while the income has nothing archived and shows a total of € 0,00 there.
    add({.type = "expense",
         .description = "Huur",
         .amount = 950,
         .date = "2025-01-01",
         .recurrence = "maandelijks"});
    add({.type = "expense", .description = "Café", .amount = 4.5, .date = "2025-03-02"});
    add({.type = "expense",
         .description = "Oude lamp",
         .amount = 20,
         .date = "2024-11-11",
         .archived = true});
    add({.type = "income",
         .description = "Salaris",
         .amount = 3000,
         .date = "2025-01-25",
         .recurrence = "maandelijks"});
    add({.type = "income", .description = "Verkoop fiets", .amount = 120.25, .date = "2025-02-14"});

    load_lists();
    // The costs page was asked for, yet the income values below are filled in too, from this one
    // answer.
    EXPECT_EQ(fake().requests().size(), 1u);
    EXPECT_EQ(lists().expense_count_mode0(), 1);
    EXPECT_EQ(lists().expense_count_mode1(), 1);
    EXPECT_EQ(lists().expense_count_mode2(), 1);
    EXPECT_EQ(lists().expense_total_mode0_text(), "€ 950,00");
    EXPECT_EQ(lists().expense_total_mode2_text(), "€ 20,00");
    EXPECT_EQ(descriptions(lists().expense_rows()), QStringList{"Huur"});
    EXPECT_EQ(descriptions(lists().expense_rows_mode1()), QStringList{"Café"});
    EXPECT_EQ(descriptions(lists().expense_rows_mode2()), QStringList{"Oude lamp"});
    EXPECT_EQ(lists().income_count_mode0(), 1);
    EXPECT_EQ(lists().income_total_mode1_text(), "€ 120,25");
    EXPECT_EQ(lists().income_total_mode2_text(), "€ 0,00");
    EXPECT_EQ(descriptions(lists().income_rows_mode1()), QStringList{"Verkoop fiets"});

    // The page's controls change: rebuilt from the cache, without a request.
    lists().set_expense_search_text("cafe");
    window().refresh_transaction_list(false);
    EXPECT_TRUE(lists().expense_rows()->rows().isEmpty());
    EXPECT_EQ(descriptions(lists().expense_rows_mode1()), QStringList{"Café"});
    EXPECT_EQ(lists().expense_count_mode0(), 1) << "counts cover the whole group";

    lists().set_income_list_mode(1);
    // Mode 1 of the income holds a single row and so a single page; the rebuild has to bring page
    // 9 back to 1, or the page would show an empty list.
    lists().set_income_page_number(9);
    window().refresh_transaction_list(true);
    EXPECT_EQ(lists().income_page_number(), 1);
    EXPECT_EQ(lists().income_page_count(), 1);
    EXPECT_FALSE(lists().income_show_pagination());
    // Gives a request that the rebuilds might have started the time to arrive, so that the
    // unchanged count means something.
    settle();
    EXPECT_EQ(fake().requests().size(), 1u);
}

TEST_F(TransactionListHandlersTest, ARebuildWithoutALoadSpeaksTheCurrentLanguage)
{
    // Without a description the row gets a placeholder text, chosen in the current language when
    // the row is built.
    add({.type = "expense", .amount = 5, .date = "2025-03-02"});
    load_lists();
    ASSERT_EQ(descriptions(lists().expense_rows_mode1()), QStringList{"Geen omschrijving"});

    set_current_language(kLanguageEnglish);
    window().refresh_transaction_list(false);
    // Switched back before the check: the rows keep the English text they were built with, as they
    // are not translated when read.
    set_current_language(kLanguageDutch);
    EXPECT_EQ(descriptions(lists().expense_rows_mode1()), QStringList{"No description"});
}

TEST_F(TransactionListHandlersTest, AFailedLoadKeepsWhatThePagesShow)
{
    add({.type = "expense", .description = "Huur", .amount = 950, .date = "2025-01-01"});
    load_lists();
    ASSERT_EQ(descriptions(lists().expense_rows_mode1()), QStringList{"Huur"});

    fake().on("GET", kAllPath, ScriptedResponse::json(500, Json{{"error", "Kapot."}}));
    // The second list request of this test. The wait ends when the loading flag drops, so a failed
    // load has to clear the flag as well.
    load_lists(2);
    EXPECT_EQ(descriptions(lists().expense_rows_mode1()), QStringList{"Huur"});
    EXPECT_EQ(lists().expense_count_mode1(), 1);
    // The cache keeps the old entry too; otherwise the next rebuild would empty the page that the
    // failed load left alone.
    EXPECT_EQ(transaction_cache().get().size(), 1u);
}

TEST_F(TransactionListHandlersTest, ALoadThatASecondOneSupersededIsDropped)
{
    const Json older = Json::array({{{"id", 1}, {"type", "expense"}, {"description", "Oud"}, {"amount", 1}}});
    const Json newer =
        Json::array({{{"id", 2}, {"type", "expense"}, {"description", "Nieuw"}, {"amount", 2}}});
    // The answers go out in order of request: the first load gets the older list, held back, and
    // the second gets the newer one at once.
    fake().on_sequence("GET", kAllPath,
                       {ScriptedResponse::json(200, older).held_back(), ScriptedResponse::json(200, newer)});
    window().load_page_data("kosten");
    // The first request must have reached the service before the second load starts, or the second
    // might take the held answer.
    ASSERT_TRUE(fake().wait_for_held(1));
    window().load_page_data("inkomsten");
    // The flag follows the newest load: it drops with the newer answer although the older request
    // is still held.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lists().transactions_loading(); }, 5000));
    EXPECT_EQ(descriptions(lists().expense_rows_mode1()), QStringList{"Nieuw"});

    // The older answer arrives afterwards and is dropped.
    fake().release_held();
    // Without this the check below could pass simply because the late answer had not been handled
    // yet.
    settle();
    EXPECT_EQ(descriptions(lists().expense_rows_mode1()), QStringList{"Nieuw"});
    EXPECT_FALSE(lists().transactions_loading());
}

TEST_F(TransactionListHandlersTest, SignOutEmptiesTheCacheAndDropsAnAnswerStillUnderWay)
{
    add({.type = "expense", .description = "Huur", .amount = 950, .date = "2025-01-01"});
    load_lists();
    ASSERT_EQ(transaction_cache().get().size(), 1u);

    // Set after the first load, which had to complete to fill the cache; only the next list
    // request is stopped.
    fake().hold_requests(kAllPath);
    window().load_page_data("kosten");
    ASSERT_TRUE(fake().wait_for_held(1));
    // The cache is empty as soon as end() returns, while the request is still held; the answer
    // released afterwards would bring "Huur" back if it were applied.
    scope_->end();
    EXPECT_TRUE(transaction_cache().get().empty());
    fake().release_held();
    settle();
    EXPECT_TRUE(transaction_cache().get().empty()) << "the previous user's answer never reaches the cache";

    // Rebuilding from the emptied cache must give an empty page and a zero total, without relying
    // on a new load.
    window().refresh_transaction_list(false);
    EXPECT_TRUE(lists().expense_rows_mode1()->rows().isEmpty());
    EXPECT_EQ(lists().expense_total_mode1_text(), "€ 0,00");
}

TEST_F(TransactionListHandlersTest, ArchivingSendsTheFlagAndReloadsWhateverTheAnswer)
{
    // The id is larger than 32 bits can hold (at most 4,294,967,295), so a narrowing anywhere
    // between the row, the handler and the request path would change it.
    fake().state().set_next_transaction_id(5'000'000'000);
    const std::int64_t id =
        add({.type = "expense", .description = "Lamp", .amount = 20, .date = "2025-01-01"});
    ASSERT_EQ(id, 5'000'000'000);

    // The window passes ids as double, which is exact for whole numbers up to 2^53. The handler
    // must turn it back into an integer, so that the path reads 5000000000 and not an exponent
    // form.
    window().set_transaction_archived(double(id), true);
    // Waits for the dashboard to finish as well as for the two requests, so that nothing from this
    // round is left to arrive after the clear_requests() below and upset the next count. The mode
    // 2 count shows that the reloaded list holds the entry as archived.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return fake().count("GET", kAllPath) == 1 && fake().count("GET", "/api/userDetails") == 1 &&
                   lists().expense_count_mode2() == 1 && !window().dashboard()->dashboard_loading();
        },
        5000));
    const auto archived = fake().last_request("PUT", "/api/transactions/5000000000/archive");
    ASSERT_TRUE(archived.has_value());
    // The flag travels as the number 1 or 0; a JSON true would not compare equal.
    EXPECT_EQ(archived->json(), (Json{{"isArchived", 1}}));
    // value(0) gives a default row when the list is empty, so a missing row fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(lists().expense_rows_mode2()->rows().value(0).id, 5'000'000'000);

    // A refusal is not shown; the lists and the dashboard reload all the same.
    fake().clear_requests();
    // The wildcard covers every transaction path, so the refusal does not depend on whether an
    // entry 42 exists.
    fake().on("PUT", "/api/transactions/*", ScriptedResponse::json(500, Json{{"error", "Kapot."}}));
    window().set_transaction_archived(42, false);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fake().count("GET", kAllPath) == 1 && fake().count("GET", "/api/userDetails") == 1; },
        5000));
    const auto restored = fake().last_request("PUT", "/api/transactions/42/archive");
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->json(), (Json{{"isArchived", 0}}));
    // The counts above show only that the requests arrived. The lists have to be done loading
    // before the next check can tell what the reload left on the page.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lists().transactions_loading(); }, 5000));
    EXPECT_EQ(lists().expense_count_mode2(), 1);
}

TEST_F(TransactionListHandlersTest, MarkingAnOccurrencePassesTheDateAsGivenAndReloads)
{
    const std::int64_t id = add({.type = "expense",
                                 .description = "Huur",
                                 .amount = 950,
                                 .date = "2025-01-01",
                                 .recurrence = "maandelijks"});
    const std::string path = "/api/transactions/" + std::to_string(id) + "/occurrence";
    struct Case {
        const char* date;
        bool paid;
        const char* status;
    };
    // The third date has a leading space and another notation: it must reach the service
    // unchanged, neither trimmed nor converted. The flag becomes a word, "paid" for true and "due"
    // for false.
    const Case cases[] = {
        {"2025-03-01", true, "paid"}, {"2025-03-01", false, "due"}, {" 1-3-2025", true, "paid"}};
    for (const Case& c : cases) {
        // Each round expects exactly one request of each kind, so the counts start again from
        // zero.
        fake().clear_requests();
        window().set_occurrence_paid(c.date, double(id), c.paid);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return fake().count("GET", kAllPath) == 1 && fake().count("GET", "/api/userDetails") == 1;
            },
            5000))
            << c.date;
        const auto sent = fake().last_request("PUT", path);
        ASSERT_TRUE(sent.has_value()) << c.date;
        EXPECT_EQ(sent->json(), (Json{{"occurrenceDate", c.date}, {"status", c.status}})) << c.date;
        // The next round must not begin while this list load is running, so that its counts and
        // its loading flag belong to that round alone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lists().transactions_loading(); }, 5000));
    }
}

} // namespace
} // namespace tellura::app
