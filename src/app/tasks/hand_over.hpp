#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>

namespace tellura::app {

// The road from a worker back to the UI thread. Closures are queued to a receiver that lives on the UI
// thread, so they run there in posting order once the event loop runs (also those posted before it started).
// After close() nothing posted runs any more, not even what was already queued.
class HandOver {
public:
    // Must be made on the UI thread.
    HandOver();
    ~HandOver();
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;

    // Any thread. False (and fn dropped) once closed.
    bool post(std::function<void()> fn);

    // UI thread. Stops accepting and drops whatever is still queued.
    void close();
    bool is_open() const;

private:
    mutable std::mutex mutex_;
    std::unique_ptr<QObject> receiver_;
};

// A weak handle to the window for a background task: it can be copied to any thread, but it yields the
// window only inside the posted closure, on the UI thread, and only while the window exists.
template <typename Window> class WeakWindow {
public:
    WeakWindow() = default;
    // UI thread (where the window lives).
    WeakWindow(Window* window, std::shared_ptr<HandOver> hand_over)
        : window_(window)
        , hand_over_(std::move(hand_over))
    {
    }

    // Any thread. fn runs on the UI thread with the window, or never when the window is gone by then or the
    // hand-over is closed. False when the closure could not even be queued.
    bool post(std::function<void(Window&)> fn) const
    {
        if (!hand_over_)
            return false;
        return hand_over_->post([window = window_, fn = std::move(fn)] {
            if (Window* alive = window.data())
                fn(*alive);
        });
    }

private:
    QPointer<Window> window_; // dereferenced on the UI thread only
    std::shared_ptr<HandOver> hand_over_;
};

} // namespace tellura::app
