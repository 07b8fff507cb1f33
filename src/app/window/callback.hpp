#pragma once

#include <functional>
#include <utility>

namespace tellura::app {

// The handler slot behind one window callback: start-up installs a handler, a later installation replaces it,
// and invoking a slot without a handler does nothing.
template <typename... Args> class Callback {
public:
    using Handler = std::function<void(Args...)>;

    void set(Handler handler) { handler_ = std::move(handler); }
    bool has_handler() const { return static_cast<bool>(handler_); }

    void operator()(Args... args) const
    {
        if (!handler_)
            return;
        // A copy, because a handler may install a replacement for itself while it runs.
        const Handler handler = handler_;
        handler(std::move(args)...);
    }

private:
    Handler handler_;
};

} // namespace tellura::app
