#pragma once

// A signed-in client against the fake service, a window, and the pool the loads run on; the loads' results
// arrive through the test's waits, which run the UI event loop.

#include "app/loads/load_context.hpp"
#include "app/state/user_scope.hpp"
#include "app/support/wait_until_quiet.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/window/main_window.hpp"
#include "core/support/api_fixture.hpp"

#include <QTest>
#include <chrono>
#include <memory>

class PageLoadsFixture : public tellura::test::ApiFixture {
protected:
    void SetUp() override
    {
        sign_in();
        context_ = tellura::app::LoadContext{&runner_, shared_client_, scope_};
    }

    // Waits until the service has seen `count` requests to `pattern`, then lets the results that those
    // requests post reach the window.
    void settle_after(std::string_view method, std::string_view pattern, std::size_t count = 1)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake_.count(method, pattern) >= count; }, 5000));
        ASSERT_TRUE(tellura::test::wait_until_quiet(runner_, [this] { return fake_.held_count(); }));
    }

    std::shared_ptr<tellura::api::ApiClient> shared_client_ =
        std::make_shared<tellura::api::ApiClient>(store_, fake_.base_url());
    std::shared_ptr<tellura::app::UserScope> scope_ = std::make_shared<tellura::app::UserScope>();
    // Declared before the pool, so the pool's workers are joined while the window still exists.
    tellura::app::MainWindow window_{nullptr};
    tellura::app::TaskRunner runner_{2};
    tellura::app::LoadContext context_;
};
