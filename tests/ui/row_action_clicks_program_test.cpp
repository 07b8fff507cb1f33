// Row actions in the whole program against the fake service, whose lists reload at once after an action:
// a double click acts once, on the row aimed at, even though the reload puts another row under the pointer
// before the second click; a deliberate click after the double-click interval acts again; and while an
// action's request runs the rows take no action click.
#include "program_fixture.hpp"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>

using tellura::testing::DemoData;

namespace {

class RowActionClicks : public ProgramFixture {
protected:
    void sign_in()
    {
        window().request_login(QString::fromLatin1(DemoData::username),
                               QString::fromLatin1(DemoData::password));
        ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    }

    // Signed in on the dashboard with everything of it in, so that nothing moves the rows any more.
    void start_on_settled_dashboard(int double_click_interval)
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(double_click_interval);
        start();
        sign_in();
        const tellura::app::DashboardState& dashboard = *window().dashboard();
        ASSERT_TRUE(wait_for([&] {
            return dashboard.due_payments()->count() >= 2 && !dashboard.dashboard_loading() &&
                   session().user_name() == QStringLiteral("demo") && item("PayRestoreButton") != nullptr;
        }));
        settle();
    }

    // The centre of the first row's button of that name (the page's first), in window coordinates.
    QPoint first_row_button(const char* button)
    {
        QQuickItem* it = item(button);
        EXPECT_NE(it, nullptr) << button;
        return it ? it->mapToScene({it->width() / 2, it->height() / 2}).toPoint() : QPoint();
    }
    void click_at(QPoint point) { QTest::mouseClick(quick_window(), Qt::LeftButton, Qt::NoModifier, point); }

    std::size_t list_loads() const { return fake().count("GET", "/api/transactions/all"); }
    std::vector<std::string> archived_paths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : fake().requests())
            if (request.method == "PUT" && request.path.ends_with("/archive"))
                paths.push_back(request.path);
        return paths;
    }
    static std::string archive_path(qint64 id)
    {
        return "/api/transactions/" + std::to_string(id) + "/archive";
    }
};

TEST_F(RowActionClicks, ADoubleClickArchivesTheRowAimedAtOnlyAndALaterClickActsAgain)
{
    // Long enough that the reload surely lands between the two clicks of the double click, however busy
    // the machine is; the interval is shortened afterwards so that the later click need not wait for it.
    const int interval = 60000;
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval);
    start();
    sign_in();
    session().set_page(QStringLiteral("kosten"));
    tellura::app::TransactionListsState& lists = *window().transactions();
    ASSERT_TRUE(wait_for([&] {
        return list_loads() == 1 && lists.expense_rows()->count() >= 3 &&
               item("ArchiveRestoreButton") != nullptr;
    }));
    const qint64 aimed = lists.expense_rows()->rows().at(0).id;
    const qint64 next = lists.expense_rows()->rows().at(1).id;
    const QPoint archive = first_row_button("ArchiveRestoreButton");

    QElapsedTimer since_first;
    since_first.start();
    click_at(archive);
    // The list reloads between the two clicks and the next entry slides under the pointer.
    ASSERT_TRUE(wait_for([&] { return list_loads() == 2 && !lists.transactions_loading(); }));
    ASSERT_EQ(lists.expense_rows()->rows().at(0).id, next);
    click_at(archive);
    ASSERT_LT(since_first.elapsed(), interval)
        << "the second click came too late to be part of a double click";
    settle();
    EXPECT_EQ(archived_paths(), std::vector<std::string>{archive_path(aimed)});

    // A click after the interval is a new, deliberate one.
    const int short_interval = 200;
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(short_interval);
    tellura::ui::test::wait_past_double_click();
    click_at(archive);
    ASSERT_TRUE(wait_for([&] { return archived_paths().size() == 2; }));
    EXPECT_EQ(archived_paths().back(), archive_path(next));
}

TEST_F(RowActionClicks, WhileAPaymentIsBeingMarkedTheDashboardRowsTakeNoActionClick)
{
    const int interval = 300;
    start_on_settled_dashboard(interval);
    tellura::app::DashboardState& dashboard = *window().dashboard();
    const auto marked = [&] { return fake().count("PUT", "/api/transactions/*"); };

    fake().hold_requests("/api/transactions/*");
    click_at(first_row_button("PayRestoreButton"));
    ASSERT_TRUE(fake().wait_for_held(1));
    tellura::ui::test::wait_past_double_click(); // so that only the running request can refuse the click
    click_at(first_row_button("PayRestoreButton"));
    settle();
    EXPECT_EQ(marked(), 1u) << "a click while the request runs does nothing";

    const std::size_t loads = list_loads();
    fake().release_held();
    ASSERT_TRUE(wait_for([&] { return list_loads() > loads && !dashboard.dashboard_loading(); }));
    tellura::ui::test::wait_past_double_click();
    click_at(first_row_button("PayRestoreButton"));
    EXPECT_TRUE(wait_for([&] { return marked() == 2u; })) << "once the answer is in, rows act again";
}

TEST_F(RowActionClicks, APaymentWaitingOnTheDashboardDoesNotHoldBackTheRowsOfAnotherPage)
{
    const int interval = 300;
    start_on_settled_dashboard(interval);
    tellura::app::DashboardState& dashboard = *window().dashboard();

    fake().hold_requests("/api/transactions/*");
    click_at(first_row_button("PayRestoreButton"));
    ASSERT_TRUE(fake().wait_for_held(1));
    click_at(first_row_button("nav_sparen"));
    ASSERT_TRUE(wait_for([&] { return item("deleteButton") != nullptr; }));
    QTest::qWait(interval + 50); // past the double click of the payment
    click_at(first_row_button("deleteButton"));
    EXPECT_TRUE(wait_for([&] { return fake().count("DELETE", "/api/savings-goals/*") == 1u; }))
        << "the goal is deleted at once";
    EXPECT_EQ(fake().held_count(), 1u) << "while the payment still waits";

    // Back on the dashboard, its rows still wait for their request.
    click_at(first_row_button("nav_dashboard"));
    ASSERT_TRUE(
        wait_for([&] { return item("PayRestoreButton") != nullptr && !dashboard.dashboard_loading(); }));
    QTest::qWait(interval + 50);
    click_at(first_row_button("PayRestoreButton"));
    settle();
    EXPECT_EQ(fake().count("PUT", "/api/transactions/*"), 1u);
    fake().release_held();
}

} // namespace
