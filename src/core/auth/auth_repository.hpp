#pragma once

#include "core/api/api_client.hpp"
#include "core/api/api_error.hpp"
#include "core/auth/auth_state.hpp"
#include "core/records/user.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tellura::auth {

// The failure text of a sign-in or two-factor request. A refused password arrives as Server (the
// unauthenticated calls never report Unauthorized), so it shows the service's own wording.
std::string auth_error_message(const api::ApiErrorKind& error);

// Sign-in, the second factor and sign-out. Publishes the resulting AuthState, keeps the pending two-factor
// token in memory only, and keeps the tokens in the client's session store. Blocking calls, made from
// worker threads; shared by std::shared_ptr between the UI thread and the tasks.
class AuthRepository {
public:
    // The state comes from the store as it is: a stored pair of tokens counts as signed in without asking
    // the service. A renewal that the service refuses later publishes LoggedOut.
    static std::shared_ptr<AuthRepository> create(std::shared_ptr<api::ApiClient> client);
    explicit AuthRepository(std::shared_ptr<api::ApiClient> client);

    AuthRepository(const AuthRepository&) = delete;
    AuthRepository& operator=(const AuthRepository&) = delete;

    // The latest published state; safe from any thread.
    AuthState auth_state() const;

    // Name and password go out exactly as given. The device id is created and saved before the request
    // when this is the installation's first sign-in.
    LoginOutcome login(const std::string& user_or_email, const std::string& password);
    LoginOutcome verify_two_factor(const std::string& code);
    // Tells the service (best effort, its answer ignored), then forgets the session but keeps the device
    // id, and publishes LoggedOut. Never fails.
    void logout();

    // The half that sign-in and verification share: what a decoded answer means for the session and state.
    LoginOutcome handle_login_response(const LoginResponse& response);

    const std::shared_ptr<api::ApiClient>& client() const { return client_; }

private:
    void publish(AuthState state);
    std::optional<std::string> pending_token() const;
    void set_pending_token(std::optional<std::string> token);

    const std::shared_ptr<api::ApiClient> client_;
    const std::shared_ptr<TokenStore> store_;

    mutable std::mutex state_lock_; // guards state_ only, for one copy or replacement
    AuthState state_;

    mutable std::mutex pending_lock_; // guards pending_token_ only; never held across a request
    std::optional<std::string> pending_token_;
};

} // namespace tellura::auth
