// The costs and income pages with the values the core writes: tabs and their badges, the rows card or the
// state card in its three states, search, pagination and the summary cards, each user action reaching the
// window callbacks with the page's own arguments; pictures are kept when TELLURA_SNAPSHOT_DIR is set.
#include "hosted_page_scene.hpp"
#include "window_fixture.hpp" // readable QString values in failures

#include <QQmlProperty>
#include <QWheelEvent>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

using tellura::app::TransactionRowData;

namespace {

// Fills the window's list state with made-up rows and counts, shows the costs or income page in a
// hosted scene, and compares the items, texts, colours and sizes found there with fixed values.
// The fixture ties the window callbacks to one string log that `take_calls` empties, so each
// comparison covers the user actions since the previous one. Refresh entries are built from the
// live state, which shows whether the page stored its tab, page number, size and search before it
// asked for new rows. After writing to the state of a page already shown, the tests call `settle`
// before they look at items again.
TransactionRowData entry(qint64 id, const QString& description, const QString& amount, bool income = false,
                         bool one_time = false)
{
    TransactionRowData row;
    row.id = id;
    row.description = description;
    row.amount_text = amount;
    // The remainder keeps the day within 1 to 28, so a large id still gives a real date: id 1
    // gives 2026-12-02, id 27 gives 2026-12-28 and id 28 wraps to 2026-12-01. Dates repeat in long
    // lists; the id is what tells rows apart.
    row.date = QStringLiteral("2026-12-%1").arg(id % 28 + 1, 2, 10, QLatin1Char('0'));
    row.date_text = QStringLiteral("%1 dec 2026").arg(id % 28 + 1);
    row.recurrence_text = one_time ? QString() : QStringLiteral("Maandelijks");
    // One-time rows pair index 0 with an empty recurrence text; the two fields must change
    // together or the row contradicts itself.
    row.recurrence_index = one_time ? 0 : 4;
    row.color = QColor(0x63, 0x66, 0xf1);
    row.palette_color = QColor(0x63, 0x66, 0xf1);
    // Only id 2 carries a badge, so a list with ids 1 to 3 shows rows with and without one side by
    // side.
    row.badge_text = id == 2 ? QStringLiteral("Vast") : QString();
    row.is_income = income;
    row.is_one_time = one_time;
    return row;
}

// One notch of the mouse wheel over the middle of `it`; a negative `delta_y` turns it towards the user.
void wheel_over(QQuickWindow* window, const QQuickItem* it, int delta_y)
{
    // The event needs the same point twice, in window and in screen coordinates. Scene coordinates
    // serve as the window position because the scene starts at the window's top left corner.
    const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
    // The empty pixel delta leaves the angle delta as the one source of movement; 120 is Qt's
    // value for one notch of an ordinary wheel.
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta_y), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sending to the window rather than to the item lets Qt Quick pick the receiver by position,
    // as with a real wheel. The call returns after delivery, but effects that need a later event
    // loop pass still call for `settle`.
    QCoreApplication::sendEvent(window, &event);
}

QString text_of(const QQuickItem* it)
{
    // A missing item yields a marker instead of a null dereference, so the comparison fails with a
    // readable value and the test goes on. An item without a `text` property yields an empty
    // string, not the marker.
    return it ? it->property("text").toString() : QStringLiteral("<missing>");
}

class TransactionListPagesTest : public HostedPageScene {
protected:
    TransactionListPagesTest()
    {
        // All callbacks append to the same vector, so a comparison also checks the order between
        // different kinds of action. They capture `this` and are set before a test body shows a
        // page.
        main_window.on_refresh_transaction_list(
            [this](bool income) { calls.push_back(refresh_call(income)); });
        main_window.on_open_new_entry_form([this](const QString& kind) { calls.push_back("new " + kind); });
        main_window.on_edit_transaction(
            [this](qint64 id) { calls.push_back("edit " + QString::number(id)); });
        main_window.on_set_transaction_archived([this](qint64 id, bool archived) {
            // The flag is formatted as a number: archiving entry 3 logs "archive 3 1", and
            // restoring it would log "archive 3 0".
            calls.push_back(QStringLiteral("archive %1 %2").arg(id).arg(archived));
        });
        main_window.on_set_occurrence_paid([this](const QString& date, qint64 id, bool paid) {
            calls.push_back(QStringLiteral("paid %1 %2 %3").arg(date).arg(id).arg(paid));
        });
    }

    // Each refresh records the state the core would rebuild from at that moment.
    QString refresh_call(bool income) const
    {
        // The state is read when the callback runs, not when the log is compared. A page that
        // asked first and wrote its new page number afterwards would log the old number and fail
        // the test.
        const auto& t = *main_window.transactions();
        return income ? QStringLiteral("refresh income mode %1 page %2 size %3 search '%4'")
                            .arg(t.income_list_mode())
                            .arg(t.income_page_number())
                            .arg(t.income_page_size_index())
                            .arg(t.income_search_text())
                      : QStringLiteral("refresh expense mode %1 page %2 size %3 search '%4'")
                            .arg(t.expense_list_mode())
                            .arg(t.expense_page_number())
                            .arg(t.expense_page_size_index())
                            .arg(t.expense_search_text());
    }

    tellura::app::TransactionListsState& lists() { return *main_window.transactions(); }

    // The costs page or the income page, with what the page host hands it.
    QQuickItem* show_list_page(bool income, qreal width, int window_height = 900)
    {
        // The third argument is a list of QML property bindings. `%1` selects the income or
        // expense list object, while the loading flag and the actions are shared by both kinds.
        return show_page(QStringLiteral("TransactionListPage"), width, window_height,
                         QStringLiteral("list: MainWindow.%1_list; "
                                        "loading: MainWindow.transactions.transactions_loading; "
                                        "actions: MainWindow.transaction_actions")
                             .arg(income ? QStringLiteral("income") : QStringLiteral("expense")));
    }
    QList<QQuickItem*> rows() const { return items_named(page, QStringLiteral("TransactionRow")); }
    QQuickItem* badge_of(const char* tab) const { return item("FilterTabCountBadge", item(tab)); }
    QString badge_text(const char* tab) const { return text_of(item("countText", badge_of(tab))); }
    void click_center(const QQuickItem* it) { click(it, it->width() / 2, it->height() / 2); }

    // Hands over the log and leaves it empty in one step. A test that skips this after an action
    // finds that action's entries in its next comparison.
    std::vector<QString> take_calls() { return std::exchange(calls, {}); }

    // The shell's page host showing `page_id` in a window of its own, as the shell places it.
    QQuickItem* show_host(const char* page_id, int width, int height)
    {
        QQuickItem* host = show_page(QStringLiteral("PageHost"), width, height);
        if (host) {
            // The position and size are set by hand so that the host fills the whole window, and
            // before the page id, so that the page is created in a viewport of its final size.
            host->setPosition(QPointF(0, 0));
            host->setSize(QSizeF(width, height));
            host->setProperty("page", QString::fromLatin1(page_id));
            settle();
        }
        return host;
    }

    // The row item drawn at the scene point, if any.
    QQuickItem* row_at(QPointF scene_point) const
    {
        for (QQuickItem* row : rows()) {
            const QPointF local = row->mapFromScene(scene_point);
            // The range is half open, so a point on the border of two rows belongs to the lower
            // one. The x coordinate is not checked: any x at the right height finds the row.
            if (row->isVisible() && local.y() >= 0 && local.y() < row->height())
                return row;
        }
        return nullptr;
    }

    std::vector<QString> calls;
};

TEST_F(TransactionListPagesTest, EmptyListsShowTheStateCardForLoadingSearchAndEachKind)
{
    ASSERT_NE(show_list_page(false, 900), nullptr);
    EXPECT_EQ(badge_text("recurringTab"), "0");
    EXPECT_EQ(badge_text("oneTimeTab"), "0");
    // The recurring and one-time tabs do show a zero, but the archive tab drops its badge at zero,
    // which also fixes the narrow width checked next.
    EXPECT_EQ(badge_of("archivedTab"), nullptr) << "no archived entries: icon alone";
    EXPECT_NEAR(item("archivedTab")->width(), 43, 0.5);
    EXPECT_EQ(item("MonthList"), nullptr);
    EXPECT_EQ(item("PaginationBar"), nullptr);
    ASSERT_NE(item("ListCard"), nullptr);
    ASSERT_NE(item("TransactionEmptyState"), nullptr);
    EXPECT_EQ(text_of(item("message", item("TransactionEmptyState"))), "Nog geen kosten");
    // No total has been written yet, and the card shows a dash for that rather than an amount of
    // zero.
    EXPECT_EQ(text_of(item("value", item("totalCard"))), "—");
    EXPECT_EQ(text_of(item("value", item("countCard"))), "0");
    snapshot(QStringLiteral("expenses_empty"));

    click_center(item("actionButton", item("TransactionEmptyState")));
    EXPECT_EQ(take_calls(), std::vector<QString>{"new expense"});

    // Mode 2 is the archive. Its empty state replaces the add button with a hint on how entries
    // get there.
    lists().set_expense_list_mode(2);
    settle();
    EXPECT_EQ(text_of(item("message", item("TransactionEmptyState"))), "Geen gearchiveerde kosten");
    EXPECT_EQ(text_of(item("archiveTextBefore")), "Archiveer kosten via het");
    EXPECT_EQ(item("EmptyStateActionButton"), nullptr);

    lists().set_expense_search_text(QStringLiteral(" "));
    settle();
    EXPECT_EQ(item("TransactionEmptyState"), nullptr);
    ASSERT_NE(item("SearchNoResultsState"), nullptr) << "blanks count as a search text";
    EXPECT_EQ(text_of(item("message", item("SearchNoResultsState"))), "Geen resultaten gevonden");

    // The blank search text is still set here, so both conditions hold at once and the order of
    // precedence becomes visible.
    lists().set_transactions_loading(true);
    settle();
    EXPECT_EQ(item("SearchNoResultsState"), nullptr) << "loading wins over the search";
    EXPECT_EQ(text_of(item("loadingText")), "Laden...");

    // Loading and the search must both be cleared, and the mode put back to 0, before the new row
    // can show: either state card would hide it, and the row belongs to the recurring list.
    lists().set_transactions_loading(false);
    lists().set_expense_search_text(QString());
    lists().set_expense_list_mode(0);
    lists().set_expense_rows({entry(7, QStringLiteral("Huur"), QStringLiteral("€ 950,00"))});
    settle();
    EXPECT_EQ(item("ListCard"), nullptr);
    ASSERT_NE(item("MonthList"), nullptr);
}

TEST_F(TransactionListPagesTest, RowsTabsAndSearchReachTheWindowInOrder)
{
    lists().set_expense_rows({entry(1, QStringLiteral("Huur"), QStringLiteral("€ 950,00")),
                              entry(2, QStringLiteral("Energie"), QStringLiteral("€ 120,50")),
                              entry(3, QStringLiteral("Internet"), QStringLiteral("€ 45,00"))});
    lists().set_expense_count_mode0(3);
    lists().set_expense_count_mode1(12);
    lists().set_expense_count_mode2(1);
    lists().set_expense_total_mode0_text(QStringLiteral("€ 1.115,50"));
    lists().set_expense_total_mode1_text(QStringLiteral("€ 310,00"));
    // Starts away from page 1 so that the tab click further down proves that changing tabs resets
    // the page number.
    lists().set_expense_page_number(3);
    ASSERT_NE(show_list_page(false, 900), nullptr);

    ASSERT_EQ(rows().size(), 3);
    // Each row is 60 high and the card adds 16 around them: 3 * 60 + 16 = 196.
    EXPECT_NEAR(item("MonthList")->height(), 3 * 60 + 16, 0.5);
    EXPECT_EQ(badge_text("archivedTab"), "1");
    EXPECT_EQ(text_of(item("value", item("totalCard"))), "€ 1.115,50");
    EXPECT_EQ(text_of(item("value", item("countCard"))), "3");
    EXPECT_EQ(item("ListCard"), nullptr);
    snapshot(QStringLiteral("expenses_rows"));

    // The point (200, 30) lies halfway down a row 60 high and clear of its buttons, so the row
    // itself takes the click and opens the entry for editing.
    click(rows()[1], 200, 30);
    click_center(item("PayRestoreButton", rows()[0]));
    // Without the pause Qt could join the clicks before and after it into a double click, and the
    // archive button might not see a plain click.
    tellura::ui::test::wait_past_double_click();
    click_center(item("ArchiveRestoreButton", rows()[2]));
    // Entry 1 is dated 2026-12-02 by `entry`, and the payment callback receives that date along
    // with the id. The final 1 in the last two entries is the flag being set to true.
    EXPECT_EQ(take_calls(), (std::vector<QString>{"edit 2", "paid 2026-12-02 1 1", "archive 3 1"}));

    click_center(item("oneTimeTab"));
    // The page number went from 3 to 1 and the mode from 0 to 1 before the refresh was asked for.
    EXPECT_EQ(take_calls(), std::vector<QString>{"refresh expense mode 1 page 1 size 1 search ''"});
    EXPECT_EQ(text_of(item("value", item("totalCard"))), "€ 310,00");
    EXPECT_NE(item("ListCard"), nullptr) << "mode 1 has no rows yet";
    click_center(item("oneTimeTab"));
    EXPECT_EQ(take_calls().size(), 1u) << "the selected tab still asks again";

    ASSERT_NE(item("SearchPlaceholder"), nullptr);
    EXPECT_EQ(item("SearchClearButton"), nullptr);
    // The click gives the box keyboard focus; the typed keys would not reach it otherwise.
    click_center(item("searchInput"));
    type_text(QStringLiteral("hu"));
    EXPECT_EQ(item("SearchPlaceholder"), nullptr);
    ASSERT_NE(item("SearchClearButton"), nullptr);
    click_center(item("SearchClearButton"));
    // Every key press asks for a refresh with the text so far, without a delay that would join
    // them, and clearing asks once more with an empty text.
    EXPECT_EQ(take_calls(), (std::vector<QString>{"refresh expense mode 1 page 1 size 1 search 'h'",
                                                  "refresh expense mode 1 page 1 size 1 search 'hu'",
                                                  "refresh expense mode 1 page 1 size 1 search ''"}));
    EXPECT_NE(item("SearchPlaceholder"), nullptr);
    EXPECT_EQ(text_of(item("searchInput")), "");
    EXPECT_EQ(lists().income_search_text(), "") << "the income family is untouched";

    click_center(item("newEntryButton"));
    EXPECT_EQ(take_calls(), std::vector<QString>{"new expense"});
}

TEST_F(TransactionListPagesTest, PaginationWritesThePageNumberAndSizeBeforeTheRefresh)
{
    QList<TransactionRowData> page_rows;
    // Ten rows stand for the first page of the twelve entries that the count announces. The page
    // does not slice the list itself: the rows, the count and the page count are written
    // separately and have to agree.
    for (int i = 1; i <= 10; ++i)
        page_rows.append(
            entry(i, QStringLiteral("Aankoop %1").arg(i), QStringLiteral("€ 10,00"), true, true));
    lists().set_income_rows_mode1(page_rows);
    lists().set_income_list_mode(1);
    lists().set_income_count_mode1(12);
    lists().set_income_page_count(2);
    lists().set_income_show_pagination(true);
    ASSERT_NE(show_list_page(true, 900, 1100), nullptr);

    ASSERT_NE(item("PaginationBar"), nullptr);
    EXPECT_EQ(text_of(item("pageText")), "1 / 2");
    EXPECT_EQ(item("showLabel")->property("text").toString(), "Toon");
    EXPECT_EQ(item("pageSizeSelector")->property("currentIndex").toInt(), 1);
    EXPECT_NEAR(item("pageSizeSelector")->width(), 96, 0.5);
    EXPECT_NEAR(item("PaginationBar")->height(), 56, 0.5);
    EXPECT_DOUBLE_EQ(item("previousButton")->opacity(), 0.3);
    snapshot(QStringLiteral("income_paged"));

    // The faded button is still there to be clicked, so the test aims at its body and checks that
    // nothing is logged.
    click_center(item("arrowBody", item("previousButton")));
    EXPECT_TRUE(take_calls().empty()) << "a click on the first page's previous button does nothing";
    click_center(item("arrowBody", item("nextButton")));
    EXPECT_EQ(take_calls(), std::vector<QString>{"refresh income mode 1 page 2 size 1 search ''"});
    EXPECT_EQ(text_of(item("pageText")), "2 / 2");
    EXPECT_DOUBLE_EQ(item("nextButton")->opacity(), 0.3);

    // A core write of the page number still reaches the page after the bar wrote it.
    lists().set_income_page_number(1);
    settle();
    EXPECT_EQ(text_of(item("pageText")), "1 / 2");

    // Choosing "25" (and again "25") through the selector's own popup.
    QQuickItem* selector = item("pageSizeSelector");
    for (int round = 0; round < 2; ++round) {
        // Going back to page 2 in each round makes the reset to page 1 visible both times. In the
        // second round the size is already 2, and the choice must still reset the page and
        // refresh.
        lists().set_income_page_number(2);
        settle();
        // Emits the selector's signal directly with index 2, so the test does not depend on where
        // the popup draws its entries.
        QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, 2));
        settle();
        EXPECT_EQ(take_calls(), std::vector<QString>{"refresh income mode 1 page 1 size 2 search ''"});
    }
    // The shared selector: 32 high, one down chevron, and the wheel over it steps the choice.
    EXPECT_NEAR(selector->height(), 32, 0.5);
    EXPECT_NE(item("chevron", selector), nullptr);
    // One notch towards the user moves from index 2 to 3. The result also shows that the selector
    // had taken over the size stored by the rounds above, although the emitted signal does not
    // move its index by itself.
    wheel_over(window.get(), selector, -120);
    settle();
    EXPECT_EQ(take_calls(), std::vector<QString>{"refresh income mode 1 page 1 size 3 search ''"});
    click_center(selector);
    EXPECT_TRUE(selector->property("popup").value<QObject*>()->property("visible").toBool());
    snapshot(QStringLiteral("income_page_size_open"));
    // Escape dismisses the popup before the test clicks elsewhere on the page.
    QTest::keyClick(window.get(), Qt::Key_Escape);

    // With a single page there is nothing to step through, so the navigator goes, but the bar
    // stays because its own flag is still set and the size can still be chosen.
    lists().set_income_page_count(1);
    settle();
    EXPECT_EQ(item("PageNavigator"), nullptr);
    EXPECT_NE(item("PaginationBar"), nullptr);

    click_center(item("newEntryButton"));
    EXPECT_EQ(take_calls(), std::vector<QString>{"new income"});
    const QColor total = item("label", item("totalCard"))->property("color").value<QColor>();
    EXPECT_EQ(total, QColor(0x10, 0xb9, 0x81));
}

} // namespace

namespace {

TEST_F(TransactionListPagesTest, PlaceholderTabsAndStatesFollowTheLanguageWhileLiteralsStayDutch)
{
    // Loading and pagination are both switched on, so that the loading text and the label beside
    // the size selector can be checked in one scene.
    lists().set_transactions_loading(true);
    lists().set_income_count_mode1(6);
    lists().set_income_list_mode(1);
    lists().set_income_show_pagination(true);
    ASSERT_NE(show_list_page(true, 900), nullptr);
    // The language changes while the page is already open, so its translated texts have to update
    // in place.
    select_language(1);
    EXPECT_EQ(text_of(item("SearchPlaceholder")), "Search income...");
    EXPECT_EQ(text_of(item("FilterTabLabel", item("recurringTab"))), "Recurring");
    EXPECT_EQ(text_of(item("label", item("countCard"))), "Count");
    EXPECT_EQ(text_of(item("loadingText")), "Loading...");
    EXPECT_EQ(text_of(item("showLabel")), "Show");
    // This label is one of the fixed Dutch texts: it stays the same under English, as do the empty
    // state's message and button below.
    EXPECT_EQ(text_of(item("label", item("newEntryButton"))), "+ Nieuwe inkomst");

    lists().set_transactions_loading(false);
    settle();
    EXPECT_EQ(text_of(item("message", item("TransactionEmptyState"))), "Nog geen inkomsten");
    EXPECT_EQ(text_of(item("actionButton", item("TransactionEmptyState"))), "+ Eerste inkomst toevoegen");
    select_language(2);
    EXPECT_EQ(text_of(item("SearchPlaceholder")), "Einnahmen suchen...");
    EXPECT_EQ(text_of(item("FilterTabLabel", item("oneTimeTab"))), "Einmalig");
    snapshot(QStringLiteral("income_empty_german"));
}

// The search text outlives the page; a page opened anew shows it in its box, with the button that clears it.
TEST_F(TransactionListPagesTest, ANewPageShowsTheKeptSearchTextInItsBox)
{
    for (const bool income : {false, true}) {
        SCOPED_TRACE(income ? "income" : "expenses");
        // Just one family gets a text in each round, so a page that read the other family's search
        // would show an empty box.
        lists().set_expense_search_text(income ? QString() : QStringLiteral("huur"));
        lists().set_income_search_text(income ? QStringLiteral("loon") : QString());
        ASSERT_NE(show_list_page(income, 900), nullptr);
        EXPECT_EQ(text_of(item("searchInput")), income ? "loon" : "huur");
        EXPECT_EQ(item("SearchPlaceholder"), nullptr);
        ASSERT_NE(item("SearchNoResultsState"), nullptr);
        ASSERT_NE(item("SearchClearButton"), nullptr);

        click_center(item("SearchClearButton"));
        EXPECT_EQ(take_calls(),
                  std::vector<QString>{income ? "refresh income mode 0 page 1 size 1 search ''"
                                              : "refresh expense mode 0 page 1 size 1 search ''"});
        EXPECT_EQ(text_of(item("searchInput")), "");
        EXPECT_NE(item("SearchPlaceholder"), nullptr);
        EXPECT_EQ(item("SearchClearButton"), nullptr);
        // Typing goes on from what the box shows.
        click_center(item("searchInput"));
        type_text(QStringLiteral("x"));
        EXPECT_EQ(income ? lists().income_search_text() : lists().expense_search_text(), "x");
        // Throws away the refresh caused by typing "x"; left in the log, it would spoil the exact
        // comparison in the next round.
        take_calls();
    }
}

TEST_F(TransactionListPagesTest, OnlyTheTabOfTheListModeLooksSelected)
{
    // The count differs from the single row on purpose: the badge must show the 4 that was
    // written, not the number of rows in the list.
    lists().set_expense_count_mode2(4);
    lists().set_expense_rows_mode2({entry(9, QStringLiteral("Oude lening"), QStringLiteral("€ 80,00"))});
    ASSERT_NE(show_list_page(false, 900), nullptr);
    // The last argument is the alpha out of 255: 56 is about 22 percent and 128 about 50 percent,
    // which gives the two names their numbers.
    const QColor white_22 = QColor::fromRgb(255, 255, 255, 56);
    const QColor white_50 = QColor::fromRgb(255, 255, 255, 128);
    const QColor light = QColor(0xf8, 0xfa, 0xfc);
    const QColor accent_glow = QColor::fromRgb(0x00, 0xb2, 0xb8, 69);
    const QColor archive_glow = QColor::fromRgb(0x94, 0x95, 0x99, 77);
    struct Case {
        int mode;
        bool recurring, one_time, archived;
    };
    // A mode outside 0..2 shows the archive list but marks no tab.
    for (const Case c : {Case{0, true, false, false}, Case{1, false, true, false},
                         Case{2, false, false, true}, Case{5, false, false, false}}) {
        lists().set_expense_list_mode(c.mode);
        settle();
        SCOPED_TRACE(c.mode);
        // Each tab is listed with the badge and glow colours it has when selected. Unselected tabs
        // share one look: a light badge, a transparent glow and a border 1 wide.
        const std::tuple<const char*, bool, QColor, QColor> tabs[] = {
            {"recurringTab", c.recurring, white_22, accent_glow},
            {"oneTimeTab", c.one_time, white_22, accent_glow},
            {"archivedTab", c.archived, white_50, archive_glow}};
        // The tabs fade to their new looks; wait for the fades to end.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (const auto& [tab, selected, selected_badge, selected_glow] : tabs) {
                if (badge_of(tab)->property("color").value<QColor>() != (selected ? selected_badge : light) ||
                    item("tabShadow", item(tab))->property("color").value<QColor>() !=
                        (selected ? selected_glow : QColor(Qt::transparent)))
                    return false;
            }
            return item("selectedGradient", item("recurringTab"))->opacity() == (c.recurring ? 1.0 : 0.0) &&
                   item("selectedGradient", item("oneTimeTab"))->opacity() == (c.one_time ? 1.0 : 0.0);
        })) << "the tabs show the mode";
        for (const auto& [tab, selected, selected_badge, selected_glow] : tabs) {
            const QColor badge = badge_of(tab)->property("color").value<QColor>();
            EXPECT_EQ(badge, selected ? selected_badge : light) << tab;
            const QColor glow = item("tabShadow", item(tab))->property("color").value<QColor>();
            EXPECT_EQ(glow, selected ? selected_glow : QColor(Qt::transparent)) << tab;
            EXPECT_EQ(
                item("tabBody", item(tab))->property("border").value<QObject*>()->property("width").toReal(),
                selected ? 0.0 : 1.0)
                << tab;
        }
        EXPECT_EQ(item("selectedGradient", item("recurringTab"))->opacity(), c.recurring ? 1.0 : 0.0);
        EXPECT_EQ(item("selectedGradient", item("oneTimeTab"))->opacity(), c.one_time ? 1.0 : 0.0);
        EXPECT_EQ(badge_text("archivedTab"), "4");
        // Modes 0 and 1 have no rows here, while 2 and 5 both show the one archived entry.
        EXPECT_EQ(rows().size(), c.mode >= 2 ? 1 : 0);
        if (c.mode == 2)
            snapshot(QStringLiteral("expenses_archived_tab"));
        // The check indexes the first row, which exists in the archive modes but not in the two
        // empty lists.
        if (c.mode >= 2) {
            EXPECT_EQ(item("PayRestoreButton", rows()[0]), nullptr) << "archived rows offer no payment";
        }
    }
    snapshot(QStringLiteral("expenses_mode_outside_range"));
}

// "Alles" on a long list: the card is as tall as all its rows, but only the rows in the page host's viewport
// have items, and scrolling fills those with the rows that come into view; a click still reaches the row's
// own entry.
TEST_F(TransactionListPagesTest, AllRowsOnOnePageGetItemsOnlyWhereTheViewportShowsThem)
{
    QList<TransactionRowData> archived;
    for (int i = 1; i <= 500; ++i)
        archived.append(entry(i, QStringLiteral("Oud %1").arg(i), QStringLiteral("€ 1,00")));
    lists().set_expense_rows_mode2(archived);
    lists().set_expense_count_mode2(500);
    lists().set_expense_list_mode(2);
    // Index 3 is the choice that puts all entries on one page.
    lists().set_expense_page_size_index(3);
    lists().set_expense_show_pagination(true);
    ASSERT_NE(show_host("kosten", 1000, 700), nullptr);

    ASSERT_NE(item("MonthList"), nullptr);
    EXPECT_NEAR(item("MonthList")->height(), 500 * 60 + 16, 0.5);
    const QQuickItem* column = item("rowColumn");
    // The entry that belongs at a point of the window, by the row's place in the card.
    const auto entry_at = [&](QPointF point) {
        // Works out the expected entry from geometry alone, without asking the row items, so it
        // can be used to check them. A point 125 below the column's top gives floor(125 / 60) + 1
        // = 3, hence "Oud 3".
        return QStringLiteral("Oud %1").arg(int(std::floor(column->mapFromScene(point).y() / 60)) + 1);
    };
    const auto check_rows_in_view = [&](const char* when) {
        SCOPED_TRACE(when);
        // The integer division gives 700 / 60 = 11, and 4 more allow for partly visible rows and a
        // small reserve: at most 15 items for 500 entries.
        EXPECT_LE(rows().size(), 700 / 60 + 4) << "items only for the rows in view";
        // Steps of 30 are half a row, so no row 60 high can slip between two samples. Points above
        // the first row or below the last are skipped, since no row belongs there.
        for (qreal y = 0; y < 700; y += 30) {
            const QPointF point(500, y);
            if (column->mapFromScene(point).y() < 0 || column->mapFromScene(point).y() >= column->height())
                continue;
            QQuickItem* row = row_at(point);
            // A failed assertion here leaves just this lambda; the rest of the test still runs.
            ASSERT_NE(row, nullptr) << "no row at y " << y;
            EXPECT_EQ(text_of(item("description", row)), entry_at(point)) << "at y " << y;
        }
    };
    check_rows_in_view("at the top");

    for (int notch = 0; notch < 100; ++notch)
        wheel_over(window.get(), item("viewport"), -120);
    settle();
    // One hundred notches at 120 px each make 12000, and the offset is negative because the
    // content moves up.
    EXPECT_NEAR(page->property("offset_y").toReal(), -12000, 0.5);
    check_rows_in_view("scrolled down 12000 px");
    snapshot(QStringLiteral("expenses_all_rows_scrolled"));
    // Read before the click, so that the expectation cannot follow any change the click makes.
    // `mid(4)` strips "Oud " and leaves the number, which equals the entry's id.
    const QString under_cursor = entry_at(QPointF(500, 350));
    click(row_at(QPointF(500, 350)), 200, 30);
    EXPECT_EQ(take_calls(), std::vector<QString>{"edit " + under_cursor.mid(4)});

    // The offset runs from 0 at the top to minus `maximum_y` at the end, so this jumps there in
    // one step, with no scrolled rows in between to prepare the items.
    page->setProperty("offset_y", -page->property("maximum_y").toReal());
    settle();
    check_rows_in_view("at the end");
    snapshot(QStringLiteral("expenses_all_rows_end"));
    // Row 500 starts at 499 * 60, and adding 30 aims at its middle, 29970 below the column's top.
    EXPECT_NE(row_at(column->mapToScene(QPointF(500, 499 * 60 + 30))), nullptr) << "the last row";
}

} // namespace

// The two summary cards share the row equally in every language, at the usual and the smallest window and on
// a page squeezed below its least width; that least width holds twice the wider card's need.
TEST_F(TransactionListPagesTest, TheSummaryCardsAreAlwaysEquallyWide)
{
    for (int language = 0; language < 5; ++language) {
        select_language(language);
        // The width of 120 is the squeezed case, where the cards have to stay equal even though
        // their contents do not fit.
        for (const qreal width : {912.0, 652.0, 120.0}) {
            for (const bool income : {false, true}) {
                const char* type = income ? "income" : "expenses";
                ASSERT_TRUE(show_list_page(income, width));
                const QQuickItem* row = item("summaryRow");
                const QQuickItem* total = item("totalCard");
                const QQuickItem* count = item("countCard");
                ASSERT_TRUE(row && total && count);
                const QString where =
                    QStringLiteral("%1 language %2 width %3").arg(type).arg(language).arg(width);
                // The wider need counts for both cards, because equal widths mean that the one
                // with the longer text sets the size of the other.
                const qreal need = std::max(total->property("minimum_width").toReal(),
                                            count->property("minimum_width").toReal());
                EXPECT_GE(page->property("minimum_width").toReal(), 2 * need + 12) << where.toStdString();
                // The gap between the cards is 12, so a row 612 wide leaves 300 for each card.
                const qreal each = (row->width() - 12) / 2;
                EXPECT_NEAR(total->width(), each, 0.5) << where.toStdString();
                EXPECT_NEAR(count->width(), each, 0.5) << where.toStdString();
                // Equal widths alone would not reveal an overlap or a wrong gap; the distance
                // between the left edges does.
                EXPECT_NEAR(count->x() - total->x(), each + 12, 0.5) << where.toStdString();
            }
        }
    }
}
