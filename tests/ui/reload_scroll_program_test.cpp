// What the user sees of a page stays put while the page reloads after a row action: the whole program
// against the fake service, whose reload answers at once.
#include "program_fixture.hpp"
#include "ui/quick_scene.hpp"

#include <QList>

using tellura::testing::DemoData;
using tellura::ui::test::find_item;
using tellura::ui::test::wait_past_double_click;

namespace {

class ReloadScroll : public ProgramFixture {
protected:
    // The pay buttons in the window whose label reads `label`, top to bottom.
    QList<QQuickItem*> pay_buttons(const QString& label)
    {
        QList<QQuickItem*> found;
        collect(quick_window()->contentItem(), label, found);
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return found;
    }
    // The lowest of them that the window shows whole.
    QQuickItem* lowest_in_view(const QString& label)
    {
        QQuickItem* lowest = nullptr;
        for (QQuickItem* button : pay_buttons(label)) {
            const QRectF at = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            if (at.top() >= 56 && at.bottom() <= quick_window()->height())
                lowest = button;
        }
        return lowest;
    }

    std::size_t dashboard_loads() const { return fake().count("GET", "/api/transactions"); }

private:
    static void collect(QQuickItem* item, const QString& label, QList<QQuickItem*>& found)
    {
        if (!item->isVisible())
            return;
        if (item->objectName() == QLatin1String("PayRestoreButton")) {
            const QQuickItem* text = find_item(item, QStringLiteral("label"));
            if (text && text->property("text").toString() == label)
                found << item;
        }
        for (QQuickItem* child : item->childItems())
            collect(child, label, found);
    }
};

// At the end of the dashboard a paid row is set back to due ("Herstellen"), twice in a row: each reload moves
// that row from the paid list to the due list above it, which keeps the page as long as it was, so the page
// keeps its place: the scroll offset stays and the row below the clicked one stays where it was.
TEST_F(ReloadScroll, RestoringAPaidRowAtTheEndOfTheDashboardKeepsThePageWhereItWas)
{
    start();
    quick_window()->resize(1200, 800);
    window().request_login(QString::fromLatin1(DemoData::username), QString::fromLatin1(DemoData::password));
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    ASSERT_TRUE(wait_for([&] { return window().dashboard()->paid_payments()->rowCount() >= 3; }));
    settle();
    QQuickItem* host = item("pageHost");
    ASSERT_TRUE(host);
    const qreal maximum = host->property("maximum_y").toReal();
    ASSERT_GT(maximum, 0);
    host->setProperty("offset_y", -maximum);
    settle();

    for (int round = 0; round < 2; ++round) {
        QQuickItem* restore = lowest_in_view(QStringLiteral("Herstellen"));
        ASSERT_TRUE(restore) << round;
        const std::size_t loads = dashboard_loads();
        wait_past_double_click();
        QTest::mouseClick(quick_window(), Qt::LeftButton, Qt::NoModifier,
                          restore->mapToScene(QPointF(restore->width() / 2, 15)).toPoint());
        ASSERT_TRUE(wait_for([&] { return dashboard_loads() > loads; })) << round;
        settle();
        EXPECT_EQ(host->property("maximum_y").toReal(), maximum) << round;
        EXPECT_EQ(host->property("offset_y").toReal(), -maximum) << "the page moved, round " << round;
    }
}

} // namespace
