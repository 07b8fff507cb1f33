// The list controls of the costs and income pages: each change reaches the list through one invokable, which
// keeps the rules (a new mode, search text or page size starts at the first page; a step stays within the
// pages counted) and asks the window for the rebuild of that list only, after the controls are written.
#include "app/support/print_qt.hpp"
#include "app/window/main_window.hpp"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using tellura::app::MainWindow;
using tellura::app::TransactionListState;

namespace {

// One rebuild request together with the control values of its list at that moment, so a test can
// compare the whole sequence of requests, values and order included.
struct Rebuild {
    bool income;
    int list_mode;
    QString search_text;
    int page_size_index;
    int page_number;

    bool operator==(const Rebuild&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the same namespace as Rebuild; without it a failure would print raw bytes.
void PrintTo(const Rebuild& r, std::ostream* out)
{
    *out << (r.income ? "income" : "expense") << " mode " << r.list_mode << " search '"
         << r.search_text.toStdString() << "' size " << r.page_size_index << " page " << r.page_number;
}

class TransactionListStateTest : public ::testing::Test {
protected:
    TransactionListStateTest()
    {
        // The list is read inside the callback, while the request is being made. A request sent
        // before its control was written would therefore record the old value and fail the
        // comparison.
        window.on_refresh_transaction_list([this](bool income) {
            const TransactionListState& list = *window.transactions()->list(income);
            rebuilds.push_back(
                {income, list.list_mode(), list.search_text(), list.page_size_index(), list.page_number()});
        });
        window.on_open_new_entry_form([this](const QString& kind) { new_entries.push_back(kind); });
    }

    // The window and both vectors are built before the constructor body registers the callbacks,
    // which reach them through the captured this.
    MainWindow window{nullptr};
    std::vector<Rebuild> rebuilds;
    std::vector<QString> new_entries;
};

TEST_F(TransactionListStateTest, EachControlChangeStartsAtTheFirstPageAndRebuildsItsOwnList)
{
    // One change and the control values expected after it. The page number is left out because
    // every case must end on page 1.
    struct Case {
        const char* what;
        std::function<void(TransactionListState&)> change;
        int list_mode;
        QString search_text;
        int page_size_index;
    };
    // Untouched controls show their defaults: mode 0, no search text, page size index 1. The last
    // case chooses the index that is already set and still expects page 1 and one rebuild.
    const std::vector<Case> cases{
        {"mode", [](TransactionListState& l) { l.select_list_mode(2); }, 2, {}, 1},
        {"search", [](TransactionListState& l) { l.search(QStringLiteral("huur")); }, 0, "huur", 1},
        {"page size", [](TransactionListState& l) { l.choose_page_size(3); }, 0, {}, 3},
        {"same page size", [](TransactionListState& l) { l.choose_page_size(1); }, 0, {}, 1},
    };
    for (const bool income : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (income ? " income" : " expense"));
            // A window for each case keeps one change from leaking into the next, so the untouched
            // controls can be compared with their defaults. The window of the fixture plays no
            // part here.
            MainWindow fresh{nullptr};
            std::vector<Rebuild> seen;
            fresh.on_refresh_transaction_list([&](bool rebuilt) {
                const TransactionListState& l = *fresh.transactions()->list(rebuilt);
                seen.push_back(
                    {rebuilt, l.list_mode(), l.search_text(), l.page_size_index(), l.page_number()});
            });
            TransactionListState& list = *fresh.transactions()->list(income);
            // Starting on page 3 of 4 makes the return to page 1 visible. The callback is already
            // registered, so these two setters must not ask for a rebuild themselves.
            list.set_page_count(4);
            list.set_page_number(3);
            c.change(list);
            // Exactly one entry is expected, which rules out a second request as well as one for
            // the other list.
            EXPECT_EQ(seen,
                      (std::vector<Rebuild>{{income, c.list_mode, c.search_text, c.page_size_index, 1}}));
            const TransactionListState& other = *fresh.transactions()->list(!income);
            EXPECT_EQ(other.list_mode(), 0);
            EXPECT_EQ(other.search_text(), QString());
        }
    }
}

TEST_F(TransactionListStateTest, StepsStayWithinThePagesCounted)
{
    TransactionListState& list = *window.transactions()->expense();
    list.set_page_count(2);
    list.show_previous_page();
    list.show_next_page();
    list.show_next_page();
    list.show_previous_page();
    // With two pages, the steps previous, next, next, previous give pages 1, 2, 2, 1. A step that
    // is stopped at either end still asks for a rebuild, hence four entries.
    EXPECT_EQ(rebuilds,
              (std::vector<Rebuild>{
                  {false, 0, {}, 1, 1}, {false, 0, {}, 1, 2}, {false, 0, {}, 1, 2}, {false, 0, {}, 1, 1}}));
}

TEST_F(TransactionListStateTest, TheContractNamesReadAndWriteTheLists)
{
    TransactionListState& income = *window.transactions()->income();
    // The spy has to exist before the page number is set, or the signal would be missed.
    QSignalSpy changed(window.transactions(),
                       &tellura::app::TransactionListsState::income_page_number_changed);
    income.set_page_number(3);
    // Read by name through the meta-object system, which breaks at run time and not at compile
    // time when a property is renamed.
    EXPECT_EQ(window.transactions()->property("income_page_number").toInt(), 3);
    EXPECT_EQ(changed.count(), 1);
    // With a misspelt name setProperty would only add a dynamic property, so the value is read
    // back from the list itself to show that it arrived.
    window.transactions()->setProperty("income_search_text", QStringLiteral("loon"));
    EXPECT_EQ(income.search_text(), QStringLiteral("loon"));
    EXPECT_EQ(window.transactions()->expense_search_text(), QString());
    EXPECT_EQ(window.transactions()->income_rows(), income.rows());
}

TEST_F(TransactionListStateTest, ANewEntryOpensTheDialogForTheListsKind)
{
    window.transactions()->expense()->add_entry();
    window.transactions()->income()->add_entry();
    EXPECT_EQ(new_entries, (std::vector<QString>{QStringLiteral("expense"), QStringLiteral("income")}));
    // Asking for a new entry leaves the rows as they are, so no rebuild may follow.
    EXPECT_TRUE(rebuilds.empty());
}

} // namespace
