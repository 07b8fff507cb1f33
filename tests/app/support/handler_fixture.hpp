#pragma once

// The window, the worker pool and a client signed in to a fresh fake service: what a handler needs to run a
// request end to end without the QML scene.

#include "app/loads/load_context.hpp"
#include "app/support/wait_until_quiet.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/window/main_window.hpp"
#include "core/api/api_client.hpp"
#include "core/auth/token_store.hpp"
#include "core/net/abort.hpp"
#include "core/support/scratch_folder.hpp"
#include "core/text/language.hpp"
#include "fake_service/fake_service.hpp"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class HandlerFixture : public testing::Test {
protected:
    HandlerFixture()
        : store_(tellura::auth::TokenStore::load_from(folder_.path() / "session.bin"))
        , client_(std::make_shared<tellura::api::ApiClient>(store_, service_.base_url()))
    {
        tellura::net::reset_transfer_abort();
        user_id_ = service_.state().add_account(
            {.username = "anna", .email = "anna@tellura.test", .password = "Wachtwoord-2024!"});
        const auto tokens = service_.state().issue_tokens(user_id_);
        EXPECT_TRUE(store_->set_tokens(tokens.access_token, tokens.refresh_token, 1, user_id_));
    }

    ~HandlerFixture() override
    {
        runner_.shutdown();
        tellura::set_current_language(tellura::kLanguageDutch);
    }

    tellura::app::LoadContext load_context() { return {&runner_, client_, user_scope_}; }

    template <typename Condition> bool wait_for(Condition condition, int timeout_ms = 8000)
    {
        return QTest::qWaitFor(condition, timeout_ms);
    }
    // Waits until every request under way (but those held at the fake) has been answered and its result
    // handled, for checks that nothing (more) happens.
    void settle()
    {
        EXPECT_TRUE(tellura::test::wait_until_quiet(runner_, [this] { return service_.held_count(); }))
            << "the pool never came to rest";
    }

    tellura::test::ScratchFolder folder_;
    tellura::testing::FakeService service_;
    std::shared_ptr<tellura::auth::TokenStore> store_;
    std::shared_ptr<tellura::api::ApiClient> client_;
    std::shared_ptr<tellura::app::UserScope> user_scope_ = std::make_shared<tellura::app::UserScope>();
    std::int64_t user_id_ = 0;
    tellura::app::MainWindow window_{nullptr};
    // Declared last: shut down first, so that no task outlives what it uses.
    tellura::app::TaskRunner runner_{2};
};
