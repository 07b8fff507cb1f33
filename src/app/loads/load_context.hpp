#pragma once

#include "app/state/user_scope.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/tasks/user_bound_window.hpp"

#include <memory>

namespace tellura::api {
class ApiClient;
}

namespace tellura::app {

class MainWindow;

// What every data load needs: the pool its request runs on, the client, and the scope of the signed-in user
// whose results it may show.
struct LoadContext {
    TaskRunner* runner = nullptr;
    std::shared_ptr<api::ApiClient> client;
    std::shared_ptr<UserScope> user_scope;

    // UI thread: a handle for a request starting now.
    UserBoundWindow handle(MainWindow& window) const
    {
        return UserBoundWindow(runner->weak(&window), user_scope);
    }
};

} // namespace tellura::app
