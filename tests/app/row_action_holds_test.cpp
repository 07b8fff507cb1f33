// Every row action's handler keeps the rows from taking another action click until its request has its
// answer, whatever the answer is.
#include "app/handlers/receipt_handlers.hpp"
#include "app/handlers/row_actions.hpp"
#include "app/handlers/savings_handlers.hpp"
#include "app/support/app_fixture.hpp"

#include <QGuiApplication>
#include <QStyleHints>
#include <functional>

using namespace tellura;
using namespace tellura::app;

namespace {

// Puts the handlers whose requests close the rows' gate on a signed-in window, with a fake service
// that can hold answers back, so both tests can look at the gate while a request is still open.
class RowActionHolds : public tellura::test::AppFixture {
protected:
    RowActionHolds()
        : AppFixture({.service = Service::signed_in, .workers = 2, .window = true})
    {
        // Only the running request closes the gate here, not the time since the last click (the fixture
        // puts the interval back).
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        install_set_transaction_archived(window(), {load_context(), cells_.dashboard_month});
        install_set_occurrence_paid(window(), {load_context(), cells_.dashboard_month});
        install_delete_receipt(window(), {load_context(), nullptr});
        install_savings_handlers(window(), {load_context()});
    }
};

TEST_F(RowActionHolds, TheRowsTakeNoActionClickUntilTheRequestHasItsAnswer)
{
    struct Case {
        const char* action;
        const char* held;
        std::function<void(MainWindow&)> invoke;
    };
    // Each case pairs an action with the path its request goes to, so that this request is the one
    // held. Nothing is seeded under these ids here and no result is checked: only the arrival of
    // an answer counts, not its success.
    const Case cases[] = {
        {"archive", "/api/transactions/*", [](MainWindow& w) { w.set_transaction_archived(5, true); }},
        {"pay", "/api/transactions/*",
         [](MainWindow& w) { w.set_occurrence_paid(QStringLiteral("2026-01-31"), 5, true); }},
        {"remove receipt", "/api/receipts/*", [](MainWindow& w) { w.delete_receipt(9); }},
        {"delete goal", "/api/savings-goals/*", [](MainWindow& w) { w.delete_savings_goal(3); }},
    };
    RowActionGate& gate = *window().row_actions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The gate must be open at the start of each case, or the refusal below could be left over
        // from the case before.
        EXPECT_TRUE(gate.admit());
        // The hold has to be in place before the action runs, since otherwise the answer could
        // arrive before the gate is looked at.
        fake().hold_requests(c.held);
        c.invoke(window());
        ASSERT_TRUE(fake().wait_for_held(1));
        EXPECT_FALSE(gate.admit()) << "while the request runs";
        fake().release_held();
        EXPECT_TRUE(wait_for([&] { return gate.admit(); })) << "once the answer is in";
        settle();
    }
}

TEST_F(RowActionHolds, ARequestHoldsBackOnlyTheRowsOfThePageItWasStartedOn)
{
    RowActionGate& gate = *window().row_actions();
    // Set before the action because the hold belongs to the page showing when the request starts.
    window().session()->set_page(QStringLiteral("dashboard"));
    fake().hold_requests("/api/transactions/*");
    window().set_occurrence_paid(QStringLiteral("2026-01-31"), 5, true);
    ASSERT_TRUE(fake().wait_for_held(1));
    EXPECT_FALSE(gate.admit());

    window().session()->set_page(QStringLiteral("sparen"));
    EXPECT_TRUE(gate.admit()) << "another page's rows act at once";
    // Going back shows that the page change did not end the hold.
    window().session()->set_page(QStringLiteral("dashboard"));
    EXPECT_FALSE(gate.admit()) << "the page that started it still waits";

    fake().release_held();
    EXPECT_TRUE(wait_for([&] { return gate.admit(); }));
    settle();
}

} // namespace
