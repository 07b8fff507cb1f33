#pragma once

#include "app/window/main_window.hpp"

#include <utility>

namespace tellura::app {

// The handler of one window callback: calls `handler(context, window, arguments…)`. The window keeps its
// handlers and is the only one to call them, so it is alive whenever one runs and may be held by reference.
template <typename Context, typename Handler>
auto bind_handler(MainWindow& window, Context context, Handler handler)
{
    return [&window, context = std::move(context), handler](auto&&... arguments) {
        handler(context, window, std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace tellura::app
