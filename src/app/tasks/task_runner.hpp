#pragma once

#include "app/tasks/hand_over.hpp"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tellura::app {

// The worker pool on which every service request runs, and its hand-over back to the UI thread.
//
//   runner.run([window = runner.weak(&main_window)] {
//       auto result = blocking_call();
//       window.post([result](MainWindow& w) { /* write properties */ });
//   });
//
// Shutdown (also by the destructor): stop accepting tasks and posts, drop the tasks that have not started,
// call the abort hook so that running transfers end early, and join the workers.
class TaskRunner {
public:
    // Made on the UI thread. A thread count of 0 picks one from the machine, between 4 and 8.
    explicit TaskRunner(unsigned thread_count = 0);
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    static unsigned default_thread_count();
    unsigned thread_count() const { return unsigned(workers_.size()); }

    // Called once by shutdown(), after tasks stopped being accepted, from the thread that shuts down; it must
    // make the running tasks return soon (the HTTP transport aborts its transfers).
    void set_abort_hook(std::function<void()> hook);

    // Any thread. False (and the task dropped) once shutdown has begun.
    bool run(std::function<void()> task);

    // Any thread: how many tasks are queued or running. Together with a post that comes back, it tells when
    // every result of the tasks started so far has been handed over.
    std::size_t unfinished() const;

    // UI thread: a handle through which a task posts its result to that window.
    template <typename Window> WeakWindow<Window> weak(Window* window) const
    {
        return WeakWindow<Window>(window, hand_over_);
    }

    // Any thread: posts a closure to the UI thread (dropped after shutdown).
    bool post(std::function<void()> fn) { return hand_over_->post(std::move(fn)); }

    // UI thread. Idempotent.
    void shutdown();

private:
    void work();

    std::shared_ptr<HandOver> hand_over_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::size_t running_ = 0;
    bool accepting_ = true;
    std::function<void()> abort_hook_;
    std::vector<std::thread> workers_;
};

} // namespace tellura::app
