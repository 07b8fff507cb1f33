#pragma once

#include "app/state/user_scope.hpp"
#include "app/tasks/hand_over.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace tellura::app {

class MainWindow;

// A weak window handle that also remembers whose request it carries: made on the UI thread when a request
// starts, it delivers the result only while the window exists and the same user is still signed in.
class UserBoundWindow {
public:
    UserBoundWindow() = default;
    UserBoundWindow(WeakWindow<MainWindow> window, std::shared_ptr<const UserScope> scope)
        : window_(std::move(window))
        , scope_(std::move(scope))
        , epoch_(scope_ ? scope_->epoch() : 0)
    {
    }

    // Any thread. fn runs on the UI thread, or never (window gone, hand-over closed, user signed out).
    bool post(std::function<void(MainWindow&)> fn) const
    {
        return window_.post([scope = scope_, epoch = epoch_, fn = std::move(fn)](MainWindow& window) {
            if (scope && !scope->is_current(epoch))
                return;
            fn(window);
        });
    }

    // Whether a result taken now would still be delivered as far as the user is concerned. Any thread.
    bool is_current() const { return !scope_ || scope_->is_current(epoch_); }

    const WeakWindow<MainWindow>& window() const { return window_; }

private:
    WeakWindow<MainWindow> window_;
    std::shared_ptr<const UserScope> scope_;
    UserScope::Epoch epoch_ = 0;
};

} // namespace tellura::app
