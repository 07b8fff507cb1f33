#pragma once

#include "core/api/api_client.hpp"
#include "core/auth/token_store.hpp"
#include "core/net/abort.hpp"
#include "core/support/scratch_folder.hpp"
#include "fake_service/fake_service.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tellura::test {

// A client talking to a fresh fake service, with its own session file; sign_in() gives it a session that
// the fake's model accepts.
class ApiFixture : public ::testing::Test {
protected:
    ApiFixture()
        : store_(auth::TokenStore::load_from(folder_.path() / "session.bin"))
        , client_(std::make_unique<api::ApiClient>(store_, fake_.base_url()))
    {
        net::reset_transfer_abort();
    }

    void sign_in()
    {
        user_id_ = fake_.state().add_account(
            {.username = "anna", .email = "anna@tellura.test", .password = "Wachtwoord-2024!"});
        tokens_ = fake_.state().issue_tokens(user_id_);
        ASSERT_TRUE(store_->set_tokens(tokens_.access_token, tokens_.refresh_token, 1, user_id_));
    }

    std::unique_ptr<api::ApiClient> client_with(net::TransportOptions options)
    {
        return std::make_unique<api::ApiClient>(store_, fake_.base_url(), std::move(options));
    }

    // The session as the file holds it now.
    SessionData session_on_disk() const
    {
        auto read = auth::TokenStore::read_session_file(store_->path());
        EXPECT_TRUE(read) << read.error().describe();
        return read ? read.value() : SessionData{};
    }

    std::size_t refresh_requests() const { return fake_.count("POST", "/auth/mobile/refresh"); }

    ScratchFolder folder_;
    testing::FakeService fake_;
    std::shared_ptr<auth::TokenStore> store_;
    std::unique_ptr<api::ApiClient> client_;
    std::int64_t user_id_ = 0;
    testing::TokenPair tokens_;
};

} // namespace tellura::test
