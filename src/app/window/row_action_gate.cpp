/*
 * Decides from the time of the last click and a request counter per page whether a row action may
 * act.
 */
#include "app/window/row_action_gate.hpp"

#include "app/window/double_click_interval.hpp"

namespace tellura::app {

RowActionGate::RowActionGate(CurrentPage current_page, QObject* parent)
    : QObject(parent)
    , current_page_(std::move(current_page))
{
}

bool RowActionGate::admit()
{
    const auto now = std::chrono::steady_clock::now();
    const bool follows_a_click = last_click_ && now - *last_click_ < double_click_interval();
    last_click_ = now;
    return !follows_a_click && running_on(current_page_())->load() == 0;
}

RowActionGate::Hold RowActionGate::hold()
{
    Running running = running_on(current_page_());
    running->fetch_add(1);
    // The deleter owns a share of the counter, so the last copy may go after the gate itself; it
    // never touches the map, which is the UI thread's.
    return Hold(running.get(), [running](const void*) { running->fetch_sub(1); });
}

RowActionGate::Running& RowActionGate::running_on(const QString& page)
{
    Running& running = running_[page];
    if (!running)
        running = std::make_shared<std::atomic<int>>(0);
    return running;
}

} // namespace tellura::app
