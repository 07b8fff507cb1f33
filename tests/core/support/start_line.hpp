#pragma once

#include <condition_variable>
#include <mutex>

namespace tellura::test {

// Holds threads back until `count` of them have arrived, then lets them all go at once, as std::latch does.
// (libstdc++ 12 builds std::latch on waiting for an atomic, which where it has no futex, as on Windows, can
// miss its wake-up and sleep for good.)
class StartLine {
public:
    explicit StartLine(int count)
        : waiting_(count)
    {
    }
    StartLine(const StartLine&) = delete;
    StartLine& operator=(const StartLine&) = delete;

    void arrive_and_wait()
    {
        std::unique_lock lock(mutex_);
        if (--waiting_ == 0) {
            everyone_there_.notify_all();
            return;
        }
        everyone_there_.wait(lock, [this] { return waiting_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable everyone_there_;
    int waiting_;
};

} // namespace tellura::test
