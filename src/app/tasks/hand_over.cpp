#include "app/tasks/hand_over.hpp"

namespace tellura::app {

HandOver::HandOver()
    : receiver_(std::make_unique<QObject>())
{
}

HandOver::~HandOver()
{
    close();
}

bool HandOver::post(std::function<void()> fn)
{
    // Held while queueing, so that close() cannot destroy the receiver under a worker's hands.
    std::lock_guard lock(mutex_);
    if (!receiver_)
        return false;
    return QMetaObject::invokeMethod(receiver_.get(), std::move(fn), Qt::QueuedConnection);
}

void HandOver::close()
{
    std::unique_ptr<QObject> receiver;
    {
        std::lock_guard lock(mutex_);
        receiver = std::move(receiver_);
    }
    // Destroying the receiver removes the closures still queued for it.
    receiver.reset();
}

bool HandOver::is_open() const
{
    std::lock_guard lock(mutex_);
    return receiver_ != nullptr;
}

} // namespace tellura::app
