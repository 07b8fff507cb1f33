// The three dialogs over the costs page in the real window: while a dialog is open, keys and hover stay with
// it; the page's search box gives up the keyboard when the dialog comes and gets it back when it goes.
#include "ui/quick_scene.hpp"
#include "window_fixture.hpp"

#include <QTest>

using tellura::app::MainWindow;
using tellura::app::TransactionRowData;

namespace {

// One dialog for the test to run through: the name for failure messages, the objectName of its
// slot, how to open and close it, and its first field. `set_open` is a plain function pointer, so
// its lambdas cannot capture and are given the window instead.
struct DialogCase {
    const char* name;
    const char* slot;
    void (*set_open)(MainWindow&, bool);
    const char* first_field;
};

const DialogCase dialog_cases[] = {
    {"entry", "transaction_dialog_slot",
     [](MainWindow& w, bool open) { w.entry()->set_transaction_dialog_open(open); }, "descriptionField"},
    {"goal", "savings_goal_dialog_slot",
     [](MainWindow& w, bool open) { w.savings_dialogs()->set_savings_goal_dialog_open(open); }, "nameField"},
    {"transfer", "savings_transfer_dialog_slot",
     [](MainWindow& w, bool open) { w.savings_dialogs()->set_savings_transfer_dialog_open(open); },
     "amountField"},
};

// Both forms of the date are written out by hand and must name the same day.
TransactionRowData cost(qint64 id, const QString& description)
{
    TransactionRowData row;
    row.id = id;
    row.description = description;
    row.amount_text = QStringLiteral("€ 12,50");
    row.date = QStringLiteral("2026-03-01");
    row.date_text = QStringLiteral("01-03-2026");
    return row;
}

class DialogKeyboard : public WindowFixture {
protected:
    // The screen, page and rows are set before the window loads, so it comes up on the costs page
    // with two rows. The refresh callback only counts: typing in the search box filters nothing
    // here, and the row items stay in place throughout the test.
    void SetUp() override
    {
        main_window.on_refresh_transaction_list([this](bool) { ++refreshes; });
        main_window.session()->set_screen(QStringLiteral("dashboard"));
        main_window.session()->set_page(QStringLiteral("kosten"));
        main_window.transactions()->set_expense_rows(
            {cost(1, QStringLiteral("Huur")), cost(2, QStringLiteral("Energie"))});
        window = load_window();
        ASSERT_TRUE(window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // A null `below` searches the whole window. Pass an item when the name, like "input", occurs
    // more than once.
    QQuickItem* find(const char* name, QQuickItem* below = nullptr) const
    {
        return tellura::ui::test::find_item(below ? below : window->contentItem(), QString::fromLatin1(name));
    }
    // Counts the ancestor itself as inside. With no item at all, as when nothing has the focus, it
    // returns false.
    bool inside(const QQuickItem* it, const QQuickItem* ancestor) const
    {
        for (; it; it = it->parentItem())
            if (it == ancestor)
                return true;
        return false;
    }
    void click_centre(const QQuickItem* it)
    {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          it->mapToScene({it->width() / 2, it->height() / 2}).toPoint());
        settle();
    }
    // Sends each character to the window and not to a chosen item, so it lands wherever the focus
    // is. That is what lets the test see who owns the keyboard.
    void type(const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        settle();
    }
    void settle() { EXPECT_TRUE(tellura::ui::test::wait_for_frame(window)) << "no frame was drawn"; }
    // Whether the hover handler of `it` sees the pointer: what its hover look follows (and fades towards).
    static bool handler_hovered(const QQuickItem* it)
    {
        for (const QObject* child : it->children()) {
            if (child->inherits("QQuickHoverHandler"))
                return child->property("hovered").toBool();
        }
        ADD_FAILURE() << "no hover handler";
        return false;
    }

    QQuickWindow* window = nullptr;
    int refreshes = 0;
};

TEST_F(DialogKeyboard, TheOpenDialogOwnsKeysAndHoverAndThePageGetsItsFocusBack)
{
    QQuickItem* search = find("searchInput");
    ASSERT_NE(search, nullptr);
    QQuickItem* row = find("TransactionRow");
    ASSERT_NE(row, nullptr);
    QQuickItem* pay = find("PayRestoreButton", row);
    ASSERT_NE(pay, nullptr);
    click_centre(search);
    type(QStringLiteral("hu"));
    ASSERT_EQ(main_window.transactions()->expense_search_text(), QStringLiteral("hu"));

    for (const DialogCase& c : dialog_cases) {
        SCOPED_TRACE(c.name);
        // Each round begins with the focus in the search box; for the second and third dialog this
        // rests on the previous one having given it back.
        ASSERT_TRUE(search->hasActiveFocus());
        const int refreshes_before = refreshes;
        c.set_open(main_window, true);
        QQuickItem* dialog = slot_item(c.slot);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return inside(window->activeFocusItem(), dialog); }))
            << "the dialog takes the keyboard";
        EXPECT_FALSE(search->hasActiveFocus()) << "the page gives up the keyboard";
        // The focus is in the dialog but not in its first field, so the keys typed next have no
        // field there to land in.
        EXPECT_FALSE(find("input", find(c.first_field, dialog))->hasActiveFocus()) << "no field is focused";

        type(QStringLiteral("xyz"));
        // Were it to reach the search box, "hu" would lose its last letter.
        QTest::keyClick(window, Qt::Key_Backspace);
        // Tab walks the dialog's own fields, however often it is pressed, and never the page's.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            EXPECT_TRUE(inside(window->activeFocusItem(), dialog)) << "after Tab " << i + 1;
        }
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(inside(window->activeFocusItem(), dialog));
        // Both the stored search text and the box's own text are checked, as either could change
        // without the other.
        EXPECT_EQ(main_window.transactions()->expense_search_text(), QStringLiteral("hu"));
        EXPECT_EQ(search->property("text").toString(), QStringLiteral("hu"));
        EXPECT_EQ(refreshes, refreshes_before) << "the list stays as it was";

        // The row and its button under the dimmed area show no hover.
        QTest::mouseMove(window, pay->mapToScene({pay->width() / 2, pay->height() / 2}).toPoint());
        settle();
        EXPECT_FALSE(pay->property("hovered").toBool());
        EXPECT_FALSE(handler_hovered(find("rowBackground", row)));
        EXPECT_EQ(find("rowBackground", row)->property("color").value<QColor>().alpha(), 0);

        c.set_open(main_window, false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return search->hasActiveFocus(); }))
            << "the page has the keyboard back";
        // Takes the pointer off the row, so that the next round moves onto it afresh.
        QTest::mouseMove(window, QPoint(5, 5));
    }
    // The letter is added to "hu" without a click first, so the box got back its cursor at the end
    // of the text along with the focus.
    type(QStringLiteral("s"));
    EXPECT_EQ(main_window.transactions()->expense_search_text(), QStringLiteral("hus"));
}

} // namespace
