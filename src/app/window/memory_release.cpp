/*
 * Turns change signals of the window's state into one delayed call of release_free_memory, through
 * a single-shot timer that each request restarts.
 */
#include "app/window/memory_release.hpp"

#include "app/window/main_window.hpp"
#include "core/platform/free_memory.hpp"

namespace tellura::app {

MemoryRelease::MemoryRelease(std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    connect(&timer_, &QTimer::timeout, this, [] { platform::release_free_memory(); });
}

void MemoryRelease::request()
{
    // Restarting pushes a pending release back: with a delay of 500 ms, requests at 0 and 300 ms
    // give one release at about 800 ms.
    timer_.start();
}

void release_memory_after_big_changes(MainWindow& window)
{
    // Long enough for the left page's items to be deleted and the load's garbage to be dropped.
    auto* release = new MemoryRelease(std::chrono::milliseconds(500), &window);
    QObject::connect(window.session(), &SessionState::page_changed, release, &MemoryRelease::request);
    // The flag's new value is not checked: whichever way it changes, the timer restarts.
    QObject::connect(window.transactions(), &TransactionListsState::transactions_loading_changed, release,
                     &MemoryRelease::request);
    QObject::connect(window.dashboard(), &DashboardState::dashboard_loading_changed, release,
                     &MemoryRelease::request);
}

} // namespace tellura::app
