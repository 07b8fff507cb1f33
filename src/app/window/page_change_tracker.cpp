/*
 * Gathers page signals into one queued settle, which calls on_change_ only if the page differs
 * from the last one reported.
 */
#include "app/window/page_change_tracker.hpp"

#include "app/window/session_state.hpp"

namespace tellura::app {

PageChangeTracker::PageChangeTracker(SessionState& session, std::function<void(const QString&)> on_change,
                                     QObject* parent)
    : QObject(parent)
    , session_(session)
    , on_change_(std::move(on_change))
    , last_seen_(session.page())
{
    connect(&session_, &SessionState::page_changed, this, &PageChangeTracker::mark);
}

void PageChangeTracker::mark()
{
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &PageChangeTracker::settle, Qt::QueuedConnection);
}

void PageChangeTracker::settle()
{
    // Cleared before on_change_ runs, so that a page change made inside it queues a settle of its
    // own.
    pending_ = false;
    const QString page = session_.page();
    // Leaving a page and returning before the queued call reports nothing.
    if (page == last_seen_)
        return;
    last_seen_ = page;
    on_change_(page);
}

} // namespace tellura::app
