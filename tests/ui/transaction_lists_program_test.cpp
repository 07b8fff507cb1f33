// The costs and income lists in the whole program: showing the page loads them, a row action reloads them,
// and sign-out leaves nothing of them for the next user.
#include "app/state/transaction_cache.hpp"
#include "program_fixture.hpp"

using tellura::testing::DemoData;

namespace {

// Runs the whole program against a fake server and follows the lists from sign-in through loading
// and archiving to sign-out, using the number of list requests to tell one load from the next.
class TransactionListsProgram : public ProgramFixture {
protected:
    tellura::app::TransactionListsState& lists() { return *window().transactions(); }
    std::size_t list_requests() const { return fake().count("GET", "/api/transactions/all"); }
};

TEST_F(TransactionListsProgram, TheCostsPageLoadsTheListsARowActionReloadsThemAndSignOutForgetsThem)
{
    start();
    window().request_login(QString::fromLatin1(DemoData::username), QString::fromLatin1(DemoData::password));
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    EXPECT_EQ(list_requests(), 0u) << "the lists load when their page is shown";

    session().set_page(QStringLiteral("kosten"));
    // The request is counted before its answer has been processed, so the wait also needs the
    // loading flag to drop; otherwise the counts below could be read too early.
    ASSERT_TRUE(wait_for([&] { return list_requests() == 1 && !lists().transactions_loading(); }));
    const int costs =
        lists().expense_count_mode0() + lists().expense_count_mode1() + lists().expense_count_mode2();
    const int income =
        lists().income_count_mode0() + lists().income_count_mode1() + lists().income_count_mode2();
    EXPECT_GT(costs, 0);
    EXPECT_GT(income, 0) << "one load fills both pages";
    // The three modes of both kinds together must account for each cached entry exactly once.
    EXPECT_EQ(std::size_t(costs + income), tellura::app::transaction_cache().get().size());
    // Stops the test here if the list is empty, because the next step takes its first row.
    ASSERT_FALSE(lists().expense_rows()->rows().isEmpty());

    const qint64 id = lists().expense_rows()->rows().first().id;
    const int archived = lists().expense_count_mode2();
    window().set_transaction_archived(double(id), true);
    // Waiting for a second request proves that the new count comes from a reload.
    ASSERT_TRUE(wait_for([&] { return list_requests() == 2 && !lists().transactions_loading(); }));
    EXPECT_EQ(lists().expense_count_mode2(), archived + 1);

    window().request_logout();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("login"); }));
    // The cache is reached through a global function, outside the window's state, so it is checked
    // separately from the lists.
    EXPECT_TRUE(tellura::app::transaction_cache().get().empty());
    EXPECT_EQ(lists().expense_rows()->count(), 0);
    EXPECT_EQ(lists().expense_total_mode0_text(), QStringLiteral("—"));
}

} // namespace
