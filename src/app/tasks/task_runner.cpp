/*
 * Runs tasks on a fixed set of worker threads that share one queue. run() adds a task and wakes
 * one worker, and work() takes tasks in order of arrival, running them outside the lock.
 * shutdown() drops what has not started, calls the abort hook and waits for the running tasks.
 */
#include "app/tasks/task_runner.hpp"

#include <algorithm>

namespace tellura::app {

unsigned TaskRunner::default_thread_count()
{
    // hardware_concurrency() may return 0 when the count is unknown, which gives 4 here; 16 gives
    // 8.
    return std::clamp(std::thread::hardware_concurrency(), 4u, 8u);
}

TaskRunner::TaskRunner(unsigned thread_count)
    : hand_over_(std::make_shared<HandOver>())
{
    const unsigned count = thread_count == 0 ? default_thread_count() : thread_count;
    workers_.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        workers_.emplace_back([this] { work(); });
}

TaskRunner::~TaskRunner()
{
    shutdown();
}

void TaskRunner::set_abort_hook(std::function<void()> hook)
{
    std::lock_guard lock(mutex_);
    abort_hook_ = std::move(hook);
}

bool TaskRunner::run(std::function<void()> task)
{
    {
        std::lock_guard lock(mutex_);
        if (!accepting_)
            return false;
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
    return true;
}

void TaskRunner::shutdown()
{
    // Closed first, so that a task still finishing can no longer post to the UI thread.
    hand_over_->close();

    std::deque<std::function<void()>> not_started;
    std::function<void()> abort_hook;
    {
        std::lock_guard lock(mutex_);
        if (!accepting_ && workers_.empty())
            return;
        accepting_ = false;
        not_started.swap(queue_);
        abort_hook = std::move(abort_hook_);
    }
    wake_.notify_all();
    // Dropped outside the lock: a task's captures may take their time to let go.
    not_started.clear();
    // Called before the joins, which last as long as the slowest running task.
    if (abort_hook)
        abort_hook();
    for (std::thread& worker : workers_)
        worker.join();
    workers_.clear();
}

void TaskRunner::work()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !accepting_ || !queue_.empty(); });
            // The wait ends for a task or for shutdown, so an empty queue here means shutdown.
            if (queue_.empty())
                return;
            task = std::move(queue_.front());
            queue_.pop_front();
            ++running_;
        }
        task();
        // Its captures go before it counts as finished: they may hold what the caller waits to see released.
        task = nullptr;
        std::lock_guard lock(mutex_);
        --running_;
    }
}

// A task moves from the queue to running_ under one lock, so the sum never misses it in between.
std::size_t TaskRunner::unfinished() const
{
    std::lock_guard lock(mutex_);
    return queue_.size() + running_;
}

} // namespace tellura::app
