/*
 * Takes the interval from Qt's style hints, or a fixed 400 ms without a GUI application.
 */
#include "app/window/double_click_interval.hpp"

#include <QGuiApplication>
#include <QStyleHints>

namespace tellura::app {

std::chrono::milliseconds double_click_interval()
{
    // The cast also gives null before any application object exists.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return std::chrono::milliseconds(400);
}

} // namespace tellura::app
