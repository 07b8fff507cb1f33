#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace tellura::app {

// What ties a result to the user who asked for it. Every request takes the current epoch when it starts;
// sign-out ends the epoch, so a result that arrives afterwards (or while signing out) is dropped instead of
// showing one user's data to the next. Sign-out also runs the resets that the process-wide caches register.
class UserScope {
public:
    using Epoch = std::uint64_t;

    // Any thread.
    Epoch epoch() const { return epoch_.load(std::memory_order_acquire); }
    bool is_current(Epoch epoch) const { return epoch == this->epoch(); }

    // A cache that belongs to the signed-in user registers how to empty itself. Any thread.
    void on_end(std::function<void()> reset)
    {
        std::lock_guard lock(mutex_);
        resets_.push_back(std::move(reset));
    }

    // Supersedes every request started so far. UI thread.
    void supersede() { epoch_.fetch_add(1, std::memory_order_acq_rel); }

    // Supersedes every request started so far and empties the caches. UI thread.
    void end()
    {
        supersede();
        std::vector<std::function<void()>> resets;
        {
            std::lock_guard lock(mutex_);
            resets = resets_;
        }
        for (const auto& reset : resets)
            reset();
    }

private:
    std::atomic<Epoch> epoch_{0};
    std::mutex mutex_;
    std::vector<std::function<void()>> resets_;
};

} // namespace tellura::app
