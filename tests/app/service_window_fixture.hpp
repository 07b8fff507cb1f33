#pragma once

// A window whose handlers talk to a fresh fake service as a signed-in user, with the pool that runs their
// requests; results arrive through the UI thread's event loop, so tests wait with QTest::qWaitFor.

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "app/state/user_scope.hpp"
#include "app/support/wait_until_quiet.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/window/main_window.hpp"
#include "core/api/api_client.hpp"
#include "core/auth/token_store.hpp"
#include "core/net/abort.hpp"
#include "core/support/scratch_folder.hpp"
#include "fake_service/fake_service.hpp"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tellura::test {

class ServiceWindowFixture : public ::testing::Test {
protected:
    ServiceWindowFixture()
    {
        net::reset_transfer_abort();
        user_id_ = fake_.state().add_account(
            {.username = "anna", .email = "anna@tellura.test", .password = "Wachtwoord-2024!"});
        const testing::TokenPair tokens = fake_.state().issue_tokens(user_id_);
        EXPECT_TRUE(store_->set_tokens(tokens.access_token, tokens.refresh_token, 1, user_id_));
    }

    ~ServiceWindowFixture() override
    {
        // Requests still held would keep the pool from stopping.
        fake_.release_held();
        runner_.shutdown();
    }

    app::LoadContext load_context() { return app::LoadContext{&runner_, client_, user_scope_}; }

    // Processes the UI thread's events until `done` holds (false after the time-out).
    template <typename Fn> static bool wait_until(Fn done, int timeout_ms = 5000)
    {
        return QTest::qWaitFor(done, timeout_ms);
    }

    // Waits until every request under way (but those held at the fake) has been answered and its result
    // handled, for tests that check that nothing more happens.
    void settle()
    {
        EXPECT_TRUE(wait_until_quiet(runner_, [this] { return fake_.held_count(); }))
            << "the pool never came to rest";
    }

    ScratchFolder folder_;
    testing::FakeService fake_;
    std::shared_ptr<auth::TokenStore> store_ = auth::TokenStore::load_from(folder_.path() / "session.bin");
    std::shared_ptr<api::ApiClient> client_ = std::make_shared<api::ApiClient>(store_, fake_.base_url());
    std::shared_ptr<app::UserScope> user_scope_ = std::make_shared<app::UserScope>();
    app::SharedCells cells_ = app::make_shared_cells();
    app::TaskRunner runner_{2};
    app::MainWindow window_{nullptr};
    std::int64_t user_id_ = 0;
};

} // namespace tellura::test
