// The window's guard against the second click of a double click landing on what the first click opened:
// which pointer events it holds back after a surface opened, and which it lets through.
#include "app/support/app_fixture.hpp"
#include "app/window/surface_press_guard.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <QTouchEvent>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using tellura::app::SurfacePressGuard;

namespace {

// A window that notes the pointer events that reach it.
class NotingWindow : public QWindow {
public:
    // Types in order of arrival. An event that the guard holds back leaves no entry, so the tests
    // compare this list with the exact events they expect to get through.
    std::vector<QEvent::Type> reached;

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            reached.push_back(event->type());
            break;
        default:
            break;
        }
        return QWindow::event(event);
    }
};

class SurfacePressGuardTest : public tellura::test::AppFixture {
protected:
    void SetUp() override
    {
        // The fixture puts the interval back.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
        // With an interval of 60000 ms no pause in a slow run can outlast the double click, so
        // time decides nothing until a test shortens the interval itself.
        guard_.watch(&window_);
    }

    void mouse(QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
    {
        // The buttons still down after the event: a release of the only button leaves none, and a
        // move stands for plain hovering, so it names no button at all.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
        QMouseEvent event(type, QPointF(10, 10), QPointF(10, 10),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        // sendEvent delivers before it returns, so the effect on the window's list can be checked
        // right after the call.
        QCoreApplication::sendEvent(&window_, &event);
    }
    void click()
    {
        mouse(QEvent::MouseButtonPress);
        mouse(QEvent::MouseButtonRelease);
    }
    void touch(QEvent::Type type, QEventPoint::State state)
    {
        QTouchEvent event(type, touch_screen_.get(), Qt::NoModifier,
                          {QEventPoint(1, state, QPointF(10, 10), QPointF(10, 10))});
        QCoreApplication::sendEvent(&window_, &event);
    }
    // Empties the list as it reads it, so each expectation sees only what arrived since the
    // previous take().
    std::vector<QEvent::Type> take() { return std::exchange(window_.reached, {}); }

    NotingWindow window_;
    // Declared after window_, so it is destroyed first, while the window it watches still exists.
    SurfacePressGuard guard_{nullptr};
    std::unique_ptr<QPointingDevice> touch_screen_ = std::make_unique<QPointingDevice>(
        QStringLiteral("touch screen"), 77, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
};

using Events = std::vector<QEvent::Type>;

TEST_F(SurfacePressGuardTest, TheRestOfTheDoubleClickThatOpenedASurfaceIsHeldBackButNotTheHover)
{
    // The opening click has to pass through the watched window before opened() is called. Without
    // it the guard sees no double click to finish, as the test of a surface that no click opened
    // shows.
    click();
    guard_.opened();
    take();

    mouse(QEvent::MouseButtonPress);
    mouse(QEvent::MouseButtonDblClick);
    mouse(QEvent::MouseMove);
    mouse(QEvent::MouseButtonRelease);
    click(); // a third click
    EXPECT_EQ(take(), Events{QEvent::MouseMove});
    EXPECT_TRUE(guard_.holding_back());

    // Now 50 ms counts as the interval and the wait of 80 ms outlasts it, so the same click that
    // was held back above gets through.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(50);
    QTest::qWait(80);
    click();
    EXPECT_EQ(take(), (Events{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}))
        << "a later click is a new one";
    // Back at 60000 ms the opening is again well within the interval, so elapsed time cannot
    // explain the false below; only the press that got through can.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
    EXPECT_FALSE(guard_.holding_back()) << "a press that got through ended the double click";
}

TEST_F(SurfacePressGuardTest, APressThatBeganBeforeTheSurfaceCameEndsAsItBegan)
{
    // The press reaches the window before the surface opens, so its release must follow: a window
    // that saw only the press would believe the button is still down.
    mouse(QEvent::MouseButtonPress);
    guard_.opened();
    mouse(QEvent::MouseButtonRelease);
    EXPECT_EQ(take(), (Events{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
    click();
    EXPECT_EQ(take(), Events{}) << "the next press is held back";
}

TEST_F(SurfacePressGuardTest, ASurfaceThatNoClickOpenedLeavesThePressesAlone)
{
    guard_.opened();
    click();
    EXPECT_EQ(take(), (Events{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
}

TEST_F(SurfacePressGuardTest, ATouchOfTheDoubleTapIsHeldBackWhole)
{
    touch(QEvent::TouchBegin, QEventPoint::State::Pressed);
    touch(QEvent::TouchEnd, QEventPoint::State::Released);
    guard_.opened();
    take();

    // Update and end must share the fate of their begin, or the window would get the tail of a
    // touch whose start it never saw.
    touch(QEvent::TouchBegin, QEventPoint::State::Pressed);
    touch(QEvent::TouchUpdate, QEventPoint::State::Updated);
    touch(QEvent::TouchEnd, QEventPoint::State::Released);
    EXPECT_EQ(take(), Events{});
}

} // namespace
