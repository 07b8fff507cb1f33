#pragma once

// The one fixture of the app tests (and the base of the UI tests' fixtures): every process-wide value put
// back before and after each test, and, as the test's knobs ask, a fake service with a client, the worker
// pool that runs the requests, a window of the test's own and private per-user folders. Results arrive
// through the UI thread's event loop, which wait_for() and settle() run.
//
//   class SavingsHandlers : public tellura::test::AppFixture {
//   protected:
//       SavingsHandlers() : AppFixture({.service = Service::signed_in, .workers = 2, .window = true}) {}
//   };

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "app/state/user_scope.hpp"
#include "app/support/print_qt.hpp"
#include "app/support/process_wide_values.hpp"
#include "app/support/wait_until_quiet.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/window/main_window.hpp"
#include "core/api/api_client.hpp"
#include "core/auth/token_store.hpp"
#include "core/support/scratch_folder.hpp"
#include "fake_service/fake_service.hpp"

#include <QTest>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tellura::test {

enum class FakeServiceMode {
    none,      // no service and no client
    empty,     // a service whose model holds nobody yet: the test calls sign_in() with the account it needs
    signed_in, // the account "anna", with a session that the client carries
    demo_data, // the demo accounts and their data (demo_), nobody signed in
};

// What a test needs besides the process-wide values, which every test gets back as the program starts.
struct AppFixtureOptions {
    FakeServiceMode service = FakeServiceMode::none;
    // Threads of the pool that runs the requests and hands their results to the UI thread; 0: no pool.
    unsigned workers = 0;
    // A MainWindow of the test's own, without QML.
    bool window = false;
    // The per-user folders (data, cache, home) inside the test's scratch folder, so that what the code
    // stores there stays with the test.
    bool private_user_folders = false;
};

class AppFixture : public ::testing::Test {
protected:
    using Service = FakeServiceMode;

    explicit AppFixture(AppFixtureOptions options = {})
    {
        if (options.private_user_folders) {
            std::filesystem::create_directories(folder_.path() / "home");
            user_folders_.emplace(folder_.path());
        }
        if (options.service != FakeServiceMode::none) {
            fake_ = std::make_unique<testing::FakeService>();
            store_ = auth::TokenStore::load_from(folder_.path() / "session.bin");
            client_ = std::make_shared<api::ApiClient>(store_, fake_->base_url());
        }
        if (options.service == FakeServiceMode::signed_in)
            sign_in();
        if (options.service == FakeServiceMode::demo_data)
            demo_ = testing::DemoData::load(fake_->state());
        if (options.window)
            main_window_ = std::make_unique<app::MainWindow>(nullptr);
        if (options.workers > 0)
            runner_ = std::make_unique<app::TaskRunner>(options.workers);
    }

    ~AppFixture() override
    {
        // Requests still held at the fake would keep the pool from stopping; once it has stopped, no task
        // outlives what it uses.
        if (fake_)
            fake_->release_held();
        if (runner_)
            runner_->shutdown();
    }

    testing::FakeService& fake() { return present(fake_, "a fake service"); }
    const testing::FakeService& fake() const { return present(fake_, "a fake service"); }
    app::MainWindow& window() { return present(main_window_, "a window"); }
    const app::MainWindow& window() const { return present(main_window_, "a window"); }
    app::TaskRunner& runner() { return present(runner_, "a pool"); }

    app::LoadContext load_context()
    {
        app::LoadContext context;
        context.runner = &runner();
        context.client = client_;
        context.user_scope = scope_;
        return context;
    }

    // Adds the account to the fake's model and gives the client a session that the model accepts.
    std::int64_t sign_in(testing::AccountSeed seed = {.username = "anna",
                                                      .email = "anna@tellura.test",
                                                      .password = "Wachtwoord-2024!"})
    {
        user_id_ = fake().state().add_account(std::move(seed));
        const testing::TokenPair tokens = fake().state().issue_tokens(user_id_);
        EXPECT_TRUE(store_->set_tokens(tokens.access_token, tokens.refresh_token, 1, user_id_));
        return user_id_;
    }

    // Runs the UI thread's events until `condition` holds; false after the time-out, which only bounds a
    // failure.
    template <typename Condition>
    static bool wait_for(Condition condition, int timeout_ms = kEvidenceTimeoutMs)
    {
        return QTest::qWaitFor(condition, timeout_ms);
    }

    // Waits until every request under way (but those held at the fake) has been answered and its result
    // handled, for checks that a late result, or a request that must not come, changes nothing.
    void settle()
    {
        const auto held = [this] { return fake_ ? fake_->held_count() : std::size_t{0}; };
        EXPECT_TRUE(wait_until_quiet(runner(), held)) << "the pool never came to rest";
    }

    // Waits until the service has seen `count` requests to `pattern`, then settles.
    void settle_after(std::string_view method, std::string_view pattern, std::size_t count = 1)
    {
        EXPECT_TRUE(wait_for([&] { return fake().count(method, pattern) >= count; }))
            << method << ' ' << pattern << " was asked fewer than " << count << " times";
        settle();
    }

    // Declared first: put back last, once everything below has gone.
    ProcessWideValues process_wide_;
    ScratchFolder folder_;
    std::optional<ScopedUserFolders> user_folders_;
    std::unique_ptr<testing::FakeService> fake_;
    testing::DemoData demo_;
    std::shared_ptr<auth::TokenStore> store_;
    std::shared_ptr<api::ApiClient> client_;
    std::int64_t user_id_ = 0;
    std::shared_ptr<app::UserScope> scope_ = std::make_shared<app::UserScope>();
    // Made after the wall clock went back to the system's: the months and years of today.
    app::SharedCells cells_ = app::make_shared_cells();
    std::unique_ptr<app::MainWindow> main_window_;
    // Declared last: shut down first.
    std::unique_ptr<app::TaskRunner> runner_;

private:
    // The part the test uses, which its knobs must have asked for.
    template <typename Part> static Part& present(const std::unique_ptr<Part>& part, const char* what)
    {
        if (!part)
            throw std::logic_error(std::string("the fixture's knobs did not ask for ") + what);
        return *part;
    }
};

} // namespace tellura::test
