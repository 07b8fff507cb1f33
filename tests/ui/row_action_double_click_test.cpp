// The row actions of the receipt cards, the savings-goal cards, the list pages' rows and the dashboard's
// payments act once per double click: the row reports each click, the action asks the gate (the transaction
// rows' reload between the clicks is driven against the fake service elsewhere).
#include "hosted_page_scene.hpp"

#include <functional>

using tellura::app::ReceiptCardData;
using tellura::app::ReceiptGroupData;
using tellura::app::SavingsGoalRowData;
using tellura::app::TransactionRowData;

namespace {

class RowActionDoubleClick : public HostedPageScene {};

TEST_F(RowActionDoubleClick, ARowActionActsOncePerDoubleClick)
{
    // The four callbacks share this list and only append the id they get, dropping the archived
    // and paid flags. None of them takes the row out of its model, so the same button can be
    // clicked again later in the case.
    QList<qint64> removed;
    main_window.on_delete_receipt([&](qint64 id) { removed.append(id); });
    main_window.on_delete_savings_goal([&](qint64 id) { removed.append(id); });
    main_window.on_set_transaction_archived([&](qint64 id, bool) { removed.append(id); });
    main_window.on_set_occurrence_paid([&](const QString&, qint64 id, bool) { removed.append(id); });
    const auto one_entry = [](qint64 id) {
        TransactionRowData row;
        row.id = id;
        row.description = QStringLiteral("Huur");
        row.amount_text = QStringLiteral("€ 900,00");
        row.date = QStringLiteral("2026-12-01");
        return QList<TransactionRowData>{row};
    };

    // One page to drive: `fill` puts its rows in the window's state, `button` names the item to
    // click, and `id` is what the callback must report for that row.
    struct Case {
        const char* page;
        const char* button;
        std::function<void()> fill;
        qint64 id;
        const char* inputs = "";
    };
    const Case cases[] = {
        {"ReceiptsPage", "removeArea",
         [&] {
             ReceiptCardData card;
             card.transaction_id = 42;
             card.title_text = QStringLiteral("Jumbo");
             ReceiptGroupData group;
             // Three cards, of which only the first gets an id and a title here: expecting 42 also
             // checks that the click acts on that card.
             group.cards = {card, ReceiptCardData{}, ReceiptCardData{}};
             main_window.receipts()->set_receipt_groups({group});
         },
         42},
        {"SavingsPage", "deleteButton",
         [&] {
             SavingsGoalRowData goal;
             goal.goal_id = 7;
             goal.name_text = QStringLiteral("Vakantie");
             main_window.savings()->set_savings_goals({goal});
         },
         7},
        {"TransactionListPage", "ArchiveRestoreButton",
         [&] { main_window.transactions()->set_expense_rows(one_entry(11)); }, 11,
         "list: MainWindow.expense_list; loading: false; "
         "actions: MainWindow.transaction_actions"},
        {"TransactionListPage", "PayRestoreButton",
         [&] { main_window.transactions()->set_expense_rows(one_entry(12)); }, 12,
         "list: MainWindow.expense_list; loading: false; "
         "actions: MainWindow.transaction_actions"},
        {"DuePaymentsSection", "PayRestoreButton",
         [&] { main_window.dashboard()->set_due_payments(one_entry(13)); }, 13,
         "dashboard: MainWindow.dashboard; "
         "actions: MainWindow.transaction_actions"},
    };
    for (const Case& c : cases) {
        // Both TransactionListPage cases leave the same trace; the ids in a failure, 11 or 12,
        // tell them apart.
        SCOPED_TRACE(c.page);
        // Each case counts from zero, because the checks below compare the whole list.
        removed.clear();
        c.fill();
        ASSERT_NE(show_page(QString::fromLatin1(c.page), 1000, 900, QString::fromLatin1(c.inputs)), nullptr);
        QQuickItem* button = item(c.button);
        ASSERT_NE(button, nullptr);
        const QPoint centre = scene_point(button, button->width() / 2, button->height() / 2);

        // Without this pause the last click of one case and the first of the next could count as
        // one double click.
        tellura::ui::test::wait_past_double_click(); // after the case before
        QTest::mouseDClick(window.get(), Qt::LeftButton, {}, centre);
        settle();
        // For the savings goal this must be {7}; {7, 7} would mean that both presses acted.
        EXPECT_EQ(removed, QList<qint64>{c.id}) << "a double click removes once";
        tellura::ui::test::wait_past_double_click();
        click_centre(button);
        // The list is not cleared after the double click, so the later click adds a second entry:
        // {7} becomes {7, 7}.
        EXPECT_EQ(removed, (QList<qint64>{c.id, c.id})) << "a later click is a new one";
    }
}

} // namespace
