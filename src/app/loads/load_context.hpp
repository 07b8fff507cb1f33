#pragma once

#include "app/state/user_scope.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/tasks/user_bound_window.hpp"
#include "core/api/session_client.hpp"
#include "core/auth/token_store.hpp"
#include "core/text/language.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace tellura::app {

class MainWindow;

// What a request takes along from the moment it starts, read then on the UI thread: where its result goes
// (the window, while the same user is signed in), the session its requests belong to, and the process-wide
// values that shape what it asks for and what it composes. A task reads nothing that the UI thread may change
// meanwhile, so its result is made with the values of its start; and each request it sends goes out within
// the session it started in: once that session has ended, a request ends as not signed in without being sent.
struct RequestScope {
    UserBoundWindow window;
    std::shared_ptr<api::ApiClient> api;
    auth::SessionGeneration session = 0;
    std::int64_t period_start_day = 1;
    std::int32_t language = kLanguageDutch;

    // Any thread: the client bound to the scope's session, for the endpoint calls.
    api::SessionClient client() const { return api::SessionClient(*api, session); }
};

// What every data load and every handler's request needs: the pool its requests run on, the client, and the
// scope of the signed-in user whose results it may show.
struct LoadContext {
    TaskRunner* runner = nullptr;
    std::shared_ptr<api::ApiClient> client;
    std::shared_ptr<UserScope> user_scope;

    // UI thread: the scope of a request starting now.
    RequestScope scope(MainWindow& window) const;

    // UI thread: runs task(scope) on a worker, with the scope of this moment. False, and nothing runs, once
    // the pool has begun to shut down.
    template <typename Task> bool run(MainWindow& window, Task task) const
    {
        return runner->run([taken = scope(window), task = std::move(task)] { task(taken); });
    }
};

} // namespace tellura::app
