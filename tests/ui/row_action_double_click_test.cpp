// The remove buttons of the receipt cards and the savings-goal cards act once per double click, like the
// transaction rows (whose reload between the clicks is driven against the fake service elsewhere).
#include "hosted_page_scene.hpp"

#include <functional>

using tellura::app::ReceiptCardData;
using tellura::app::ReceiptGroupData;
using tellura::app::SavingsGoalRowData;

namespace {

class RowActionDoubleClick : public HostedPageScene {};

TEST_F(RowActionDoubleClick, ARemoveButtonActsOncePerDoubleClick)
{
    QList<qint64> removed;
    main_window.on_delete_receipt([&](qint64 id) { removed.append(id); });
    main_window.on_delete_savings_goal([&](qint64 id) { removed.append(id); });

    struct Case {
        const char* page;
        const char* button;
        std::function<void()> fill;
        qint64 id;
    };
    const Case cases[] = {
        {"ReceiptsPage", "removeArea",
         [&] {
             ReceiptCardData card;
             card.transaction_id = 42;
             card.title_text = QStringLiteral("Jumbo");
             ReceiptGroupData group;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        removed.clear();
        c.fill();
        ASSERT_NE(show_page(QString::fromLatin1(c.page), 1000), nullptr);
        QQuickItem* button = item(c.button);
        ASSERT_NE(button, nullptr);
        const QPoint centre = scene_point(button, button->width() / 2, button->height() / 2);

        tellura::ui::test::wait_past_double_click(); // after the case before
        QTest::mouseDClick(window.get(), Qt::LeftButton, {}, centre);
        settle();
        EXPECT_EQ(removed, QList<qint64>{c.id}) << "a double click removes once";
        tellura::ui::test::wait_past_double_click();
        click_centre(button);
        EXPECT_EQ(removed, (QList<qint64>{c.id, c.id})) << "a later click is a new one";
    }
}

} // namespace
