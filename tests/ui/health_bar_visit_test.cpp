// The insights page opened in the real shell: the financial-health bar stands at its width from the first
// frame of every visit instead of growing into it.
#include "ui/quick_scene.hpp"
#include "window_fixture.hpp"

#include <QElapsedTimer>
#include <QTest>
#include <cmath>

namespace {

using tellura::ui::test::find_item;

class HealthBarVisit : public WindowFixture {};

TEST_F(HealthBarVisit, TheBarStartsAtItsWidthOnEveryVisit)
{
    auto* insights = main_window.insights();
    insights->set_health_score(72);
    insights->set_health_score_fraction(0.72f);
    insights->set_health_color(QColor(0x10, 0xb9, 0x81));
    main_window.session()->set_screen(QStringLiteral("dashboard"));
    QQuickWindow* window = load_window();
    ASSERT_NE(window, nullptr);
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        main_window.session()->set_page(QStringLiteral("inzicht"));
        // Every width the bar shows while the page comes up, for longer than its easing (240 ms) would take:
        // the time watched is the subject here.
        QList<double> shares;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 400) {
            QTest::qWait(5);
            QQuickItem* section = find_item(window->contentItem(), QStringLiteral("FinancialHealthSection"));
            QQuickItem* track = section ? find_item(section, QStringLiteral("track")) : nullptr;
            QQuickItem* fill = section ? find_item(section, QStringLiteral("fill")) : nullptr;
            if (track != nullptr && fill != nullptr && track->width() > 0 && section->isVisible())
                shares.append(fill->width() / track->width());
        }
        ASSERT_FALSE(shares.isEmpty());
        for (const double share : shares)
            EXPECT_NEAR(share, 0.72, 0.001);
        main_window.session()->set_page(QStringLiteral("dashboard"));
        ASSERT_TRUE(tellura::ui::test::wait_for_frame(window)) << "no frame was drawn";
    }
}

} // namespace
