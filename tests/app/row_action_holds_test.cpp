// Every row action's handler keeps the rows from taking another action click until its request has its
// answer, whatever the answer is.
#include "app/handlers/receipt_handlers.hpp"
#include "app/handlers/row_actions.hpp"
#include "app/handlers/savings_handlers.hpp"
#include "service_window_fixture.hpp"

#include <QGuiApplication>
#include <QStyleHints>
#include <functional>

using namespace tellura;
using namespace tellura::app;

namespace {

class RowActionHolds : public tellura::test::ServiceWindowFixture {
protected:
    void SetUp() override
    {
        // Only the running request closes the gate here, not the time since the last click.
        saved_interval_ = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        install_set_transaction_archived(window_, {load_context(), cells_.dashboard_month});
        install_set_occurrence_paid(window_, {load_context(), cells_.dashboard_month});
        install_delete_receipt(window_, {load_context(), nullptr});
        install_savings_handlers(window_, {load_context()});
    }
    void TearDown() override { QGuiApplication::styleHints()->setMouseDoubleClickInterval(saved_interval_); }

    int saved_interval_ = 400;
};

TEST_F(RowActionHolds, TheRowsTakeNoActionClickUntilTheRequestHasItsAnswer)
{
    struct Case {
        const char* action;
        const char* held;
        std::function<void(MainWindow&)> invoke;
    };
    const Case cases[] = {
        {"archive", "/api/transactions/*", [](MainWindow& w) { w.set_transaction_archived(5, true); }},
        {"pay", "/api/transactions/*",
         [](MainWindow& w) { w.set_occurrence_paid(QStringLiteral("2026-01-31"), 5, true); }},
        {"remove receipt", "/api/receipts/*", [](MainWindow& w) { w.delete_receipt(9); }},
        {"delete goal", "/api/savings-goals/*", [](MainWindow& w) { w.delete_savings_goal(3); }},
    };
    RowActionGate& gate = *window_.row_actions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_TRUE(gate.admit());
        fake_.hold_requests(c.held);
        c.invoke(window_);
        ASSERT_TRUE(fake_.wait_for_held(1));
        EXPECT_FALSE(gate.admit()) << "while the request runs";
        fake_.release_held();
        EXPECT_TRUE(wait_until([&] { return gate.admit(); })) << "once the answer is in";
        settle();
    }
}

TEST_F(RowActionHolds, ARequestHoldsBackOnlyTheRowsOfThePageItWasStartedOn)
{
    RowActionGate& gate = *window_.row_actions();
    window_.session()->set_page(QStringLiteral("dashboard"));
    fake_.hold_requests("/api/transactions/*");
    window_.set_occurrence_paid(QStringLiteral("2026-01-31"), 5, true);
    ASSERT_TRUE(fake_.wait_for_held(1));
    EXPECT_FALSE(gate.admit());

    window_.session()->set_page(QStringLiteral("sparen"));
    EXPECT_TRUE(gate.admit()) << "another page's rows act at once";
    window_.session()->set_page(QStringLiteral("dashboard"));
    EXPECT_FALSE(gate.admit()) << "the page that started it still waits";

    fake_.release_held();
    EXPECT_TRUE(wait_until([&] { return gate.admit(); }));
    settle();
}

} // namespace
