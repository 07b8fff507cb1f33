#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tellura::auth {

// Where the user stands in signing in; start-up and the sign-in handlers choose the screen from it.
struct AuthState {
    enum class Kind { LoggedOut, TwoFactorRequired, LoggedIn };

    Kind kind = Kind::LoggedOut;
    std::int64_t user_id = 0; // LoggedIn only; 0 when no positive user id is known

    static AuthState logged_out() { return {Kind::LoggedOut, 0}; }
    static AuthState two_factor_required() { return {Kind::TwoFactorRequired, 0}; }
    static AuthState logged_in(std::int64_t user_id) { return {Kind::LoggedIn, user_id > 0 ? user_id : 0}; }

    bool is_logged_in() const { return kind == Kind::LoggedIn; }

    friend bool operator==(const AuthState&, const AuthState&) = default;
};

// The result of a sign-in or two-factor step.
struct LoginOutcome {
    enum class Kind { Success, NeedsTwoFactor, Failure };

    Kind kind = Kind::Failure;
    std::string message; // Failure only: the text to show, Dutch in every language or the service's own
    // Failure only: no sign-in waits for a second factor any more (its lifetime passed, or the service
    // called it expired), so no code can succeed: the user has to sign in again.
    bool ends_two_factor = false;

    static LoginOutcome success() { return {Kind::Success, {}}; }
    static LoginOutcome needs_two_factor() { return {Kind::NeedsTwoFactor, {}}; }
    static LoginOutcome failure(std::string message) { return {Kind::Failure, std::move(message)}; }
    static LoginOutcome two_factor_ended(std::string message)
    {
        return {Kind::Failure, std::move(message), true};
    }

    friend bool operator==(const LoginOutcome&, const LoginOutcome&) = default;
};

} // namespace tellura::auth
