#pragma once

#include "core/api/api_client.hpp"
#include "core/api/api_error.hpp"
#include "core/auth/auth_state.hpp"
#include "core/records/user.hpp"

#include <chrono>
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
    // A wrong code keeps the sign-in waiting for another. A code for a sign-in that is gone (none waits, its
    // lifetime has passed, or the service answers that it expired) ends the two-factor step.
    LoginOutcome verify_two_factor(const std::string& code);
    // Tells the service (best effort, its answer ignored), then forgets the session but keeps the device
    // id, and publishes LoggedOut. Never fails.
    void logout();

    // The half that sign-in and verification share: what a decoded answer means for the session and state.
    LoginOutcome handle_login_response(const LoginResponse& response);

    // When the sign-in that waits for its second factor lapses: the arrival of the answer that asked for the
    // factor plus the lifetime that answer gave ("pending2faExpiresIn"). None while no sign-in waits, or when
    // the service gave no usable lifetime.
    std::optional<std::chrono::steady_clock::time_point> two_factor_deadline() const;
    // Once that moment has passed: forgets the waiting sign-in, publishes LoggedOut and gives what a code
    // would now get from the service ("2FA-sessie verlopen", ending the two-factor step). Nothing before.
    std::optional<LoginOutcome> end_lapsed_two_factor();

    const std::shared_ptr<api::ApiClient>& client() const { return client_; }

private:
    void publish(AuthState state);
    std::optional<std::string> pending_token() const;
    void set_pending_token(std::optional<std::string> token,
                           std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);
    // Ends the two-factor step of the sign-in that waits with `token`: no code can succeed any more.
    LoginOutcome end_two_factor(const std::string& token, std::string message);

    const std::shared_ptr<api::ApiClient> client_;
    const std::shared_ptr<TokenStore> store_;

    mutable std::mutex state_lock_; // guards state_ only, for one copy or replacement
    AuthState state_;

    mutable std::mutex pending_lock_; // guards the pending sign-in only; never held across a request
    std::optional<std::string> pending_token_;
    std::optional<std::chrono::steady_clock::time_point> pending_deadline_;
};

} // namespace tellura::auth
