#pragma once

// The loads against the fake service: a signed-in client, the worker pool, a window of its own and the
// shared cells, as start-up would hand them over. The tests drive the UI thread with QTest waits.

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "app/support/wait_until_quiet.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/window/main_window.hpp"
#include "core/api/api_client.hpp"
#include "core/auth/token_store.hpp"
#include "core/format/budget_month.hpp"
#include "core/net/abort.hpp"
#include "core/support/scratch_folder.hpp"
#include "fake_service/fake_service.hpp"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class LoadFixture : public testing::Test {
protected:
    void SetUp() override
    {
        tellura::net::reset_transfer_abort();
        tellura::set_period_start_day(1);
        store_ = tellura::auth::TokenStore::load_from(folder_.path() / "session.bin");
        client_ = std::make_shared<tellura::api::ApiClient>(store_, fake_.base_url());
        runner_ = std::make_unique<tellura::app::TaskRunner>(4);
        window_ = std::make_unique<tellura::app::MainWindow>(nullptr);
        cells_ = tellura::app::make_shared_cells();
    }

    void TearDown() override
    {
        runner_->shutdown();
        window_.reset();
        tellura::set_period_start_day(1);
        tellura::net::reset_transfer_abort();
    }

    // An account of the fake's model with a session the client carries.
    std::int64_t sign_in(tellura::testing::AccountSeed seed = {.username = "anna",
                                                               .email = "anna@tellura.test",
                                                               .password = "Wachtwoord-2024!"})
    {
        user_id_ = fake_.state().add_account(std::move(seed));
        const auto tokens = fake_.state().issue_tokens(user_id_);
        EXPECT_TRUE(store_->set_tokens(tokens.access_token, tokens.refresh_token, 1, user_id_));
        return user_id_;
    }

    tellura::app::LoadContext context() const { return {runner_.get(), client_, scope_}; }
    tellura::app::MainWindow& window() { return *window_; }

    template <typename Condition> bool wait_for(Condition condition, int timeout_ms = 8000)
    {
        return QTest::qWaitFor(condition, timeout_ms);
    }
    // Waits until every request under way (but those held at the fake) has been answered and its result
    // handled, for tests that check that a late result changes nothing.
    void settle()
    {
        EXPECT_TRUE(tellura::test::wait_until_quiet(*runner_, [this] { return fake_.held_count(); }))
            << "the pool never came to rest";
    }

    tellura::test::ScratchFolder folder_;
    tellura::testing::FakeService fake_;
    std::shared_ptr<tellura::auth::TokenStore> store_;
    std::shared_ptr<tellura::api::ApiClient> client_;
    std::shared_ptr<tellura::app::UserScope> scope_ = std::make_shared<tellura::app::UserScope>();
    std::unique_ptr<tellura::app::TaskRunner> runner_;
    std::unique_ptr<tellura::app::MainWindow> window_;
    tellura::app::SharedCells cells_;
    std::int64_t user_id_ = 0;
};
