#pragma once

#include "app/state/user_scope.hpp"
#include "core/auth/auth_state.hpp"

#include <QString>
#include <functional>
#include <memory>

namespace tellura::auth {
class AuthRepository;
class TokenStore;
} // namespace tellura::auth

namespace tellura::app {

class MainWindow;
class TaskRunner;

// What the sign-in, two-factor and sign-out handlers share with their tasks.
struct AuthHandlerContext {
    // The worker pool the requests run on; outlives the window and its handlers.
    TaskRunner* runner = nullptr;
    std::shared_ptr<auth::AuthRepository> repository;
    // Ended by sign-out, so that results of the previous user's requests are dropped.
    std::shared_ptr<UserScope> user_scope;
    // Starts the loads of a freshly signed-in user (session bootstrap and categories). UI thread.
    std::function<void(MainWindow&)> start_first_loads;
};

// "login", "twofactor" or "dashboard" from the state; when signed in, also the provisional name line
// "Ingelogd als gebruiker #{}" (in the current language) until the user's details replace it.
void set_screen_from_auth_state(MainWindow& window, const auth::AuthState& state);

// Composes the provisional name line again in the current language, while it is shown.
void retranslate_provisional_name(MainWindow& window);

// The handlers of request_login, verify_two_factor_code and request_logout. UI thread. A submit while a
// request of the sign-in flow is still running (auth_busy) is ignored.
void on_request_login(const AuthHandlerContext& context, MainWindow& window, const QString& user,
                      const QString& password);
void on_verify_two_factor_code(const AuthHandlerContext& context, MainWindow& window, const QString& code);
void on_request_logout(const AuthHandlerContext& context, MainWindow& window);

// The result appliers, on the UI thread. A failure that ends the two-factor step (or that finds its lifetime
// passed) returns the two-factor screen to the sign-in screen with the failure's text.
void apply_login_result(const AuthHandlerContext& context, MainWindow& window,
                        const auth::LoginOutcome& outcome);
void apply_logout(const AuthHandlerContext& context, MainWindow& window);

// Once the waiting sign-in's lifetime has passed, returns the two-factor screen to the sign-in screen with
// the text the next code would have got. UI thread; started when the two-factor screen opens.
void watch_two_factor_lifetime(const AuthHandlerContext& context, MainWindow& window);

// After the service refused to renew the session (the client has cleared it already): the sign-out's reset,
// then the sign-in screen with "Niet ingelogd", instead of pages that show an empty account. Only while the
// window shows the signed-in shell, no sign-in step or sign-out is running and no new session is stored.
// UI thread.
void apply_session_refused(UserScope& user_scope, const auth::TokenStore& store, MainWindow& window);
// Has every refused renewal of the repository's client reach the window through apply_session_refused.
void install_session_refused(MainWindow& window, const AuthHandlerContext& context);

// Installs the three handlers on the window.
void install_request_login(MainWindow& window, const AuthHandlerContext& context);
void install_verify_two_factor_code(MainWindow& window, const AuthHandlerContext& context);
void install_request_logout(MainWindow& window, const AuthHandlerContext& context);

// The fixed validation texts; Dutch in every language.
inline constexpr const char* kFillInCredentialsText = "Vul je gegevens in.";
inline constexpr const char* kFillInCodeText = "Vul de code in.";

} // namespace tellura::app
