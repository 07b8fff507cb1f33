#include "app/window/surface_press_guard.hpp"

#include "app/window/double_click_interval.hpp"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointerEvent>
#include <algorithm>

namespace tellura::app {

SurfacePressGuard::SurfacePressGuard(QObject* parent)
    : QObject(parent)
{
}

void SurfacePressGuard::watch(QWindow* window)
{
    windows_.removeAll(nullptr);
    if (window == nullptr || windows_.contains(window))
        return;
    // The application's filters see an event before the window's own do, among them the one through which
    // Qt Quick closes a popup on a press beside it (installed later, it would otherwise come first).
    if (windows_.isEmpty() && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
    windows_.append(window);
}

void SurfacePressGuard::opened()
{
    const auto now = Clock::now();
    const auto interval = double_click_interval();
    if (last_press_ && now - *last_press_ < interval)
        opened_on_click_ = Opening{now, interval};
}

bool SurfacePressGuard::holding_back() const
{
    // A setting made shorter since counts at once; one made longer does not bring an old opening back.
    return opened_on_click_ && Clock::now() - opened_on_click_->at <
                                   std::min(opened_on_click_->interval, double_click_interval());
}

bool SurfacePressGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType() && windows_.contains(static_cast<QWindow*>(watched)) && hold_back(*event))
        return true;
    return QObject::eventFilter(watched, event);
}

bool SurfacePressGuard::begins(Clock::time_point now)
{
    last_press_ = now;
    if (holding_back())
        return true;
    // A press that gets through ends the double click.
    opened_on_click_.reset();
    return false;
}

bool SurfacePressGuard::hold_back(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton button = static_cast<QMouseEvent&>(event).button();
        if (!begins(Clock::now()))
            return false;
        held_back_buttons_ |= button;
        return true;
    }
    // The second press of a double click comes as a press and then this event.
    case QEvent::MouseButtonDblClick:
        return held_back_buttons_.testFlag(static_cast<QMouseEvent&>(event).button());
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent&>(event).button();
        if (!held_back_buttons_.testFlag(button))
            return false;
        held_back_buttons_ &= ~Qt::MouseButtons(button);
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TabletPress: {
        const QInputDevice* device = static_cast<QPointerEvent&>(event).device();
        if (!begins(Clock::now()))
            return false;
        held_back_devices_.insert(device);
        return true;
    }
    case QEvent::TouchUpdate:
        return held_back_devices_.contains(static_cast<QPointerEvent&>(event).device());
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletRelease:
        return held_back_devices_.remove(static_cast<QPointerEvent&>(event).device());
    default:
        // Moves (the hover), the wheel and the keys.
        return false;
    }
}

} // namespace tellura::app
