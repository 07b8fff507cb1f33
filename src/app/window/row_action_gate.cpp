#include "app/window/row_action_gate.hpp"

#include <QGuiApplication>
#include <QStyleHints>

namespace tellura::app {

namespace {

std::chrono::milliseconds double_click_interval()
{
    // The platform's setting; a program without a GUI (some tests) uses the usual default.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return std::chrono::milliseconds(400);
}

} // namespace

RowActionGate::RowActionGate(QObject* parent)
    : QObject(parent)
    , running_(std::make_shared<std::atomic<int>>(0))
{
}

bool RowActionGate::admit()
{
    const auto now = std::chrono::steady_clock::now();
    const bool follows_a_click = last_click_ && now - *last_click_ < double_click_interval();
    last_click_ = now;
    return !follows_a_click && running_->load() == 0;
}

RowActionGate::Hold RowActionGate::hold()
{
    running_->fetch_add(1);
    return Hold(running_.get(), [running = running_](const void*) { running->fetch_sub(1); });
}

} // namespace tellura::app
