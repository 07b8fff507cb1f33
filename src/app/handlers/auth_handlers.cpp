#include "app/handlers/auth_handlers.hpp"

#include "app/handlers/bind_handler.hpp"
#include "app/handlers/user_state_reset.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/window/main_window.hpp"
#include "core/auth/auth_repository.hpp"
#include "core/text/text_table.hpp"
#include "core/text/whitespace.hpp"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

namespace tellura::app {

namespace {

bool blank(const std::string& text)
{
    return trim_unicode_white_space(text).empty();
}

std::string decimal(std::int64_t value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Runs `request` on a worker and applies its outcome on the UI thread.
void spawn_login_step(const AuthHandlerContext& context, MainWindow& window,
                      std::function<auth::LoginOutcome(auth::AuthRepository&)> request)
{
    auto handle = context.runner->weak(&window);
    const bool accepted = context.runner->run([context, handle, request = std::move(request)] {
        auth::LoginOutcome outcome = request(*context.repository);
        handle.post([context, outcome = std::move(outcome)](MainWindow& alive) {
            apply_login_result(context, alive, outcome);
        });
    });
    // Only while shutting down; then nothing will clear the flag, and nothing needs to.
    if (!accepted)
        window.session()->set_auth_busy(false);
}

} // namespace

void set_screen_from_auth_state(MainWindow& window, const auth::AuthState& state)
{
    switch (state.kind) {
    case auth::AuthState::Kind::TwoFactorRequired:
        window.session()->set_screen(QString(kTwoFactorScreen));
        break;
    case auth::AuthState::Kind::LoggedIn:
        window.session()->set_screen(QString(kShellScreen));
        window.session()->provisional_name_user_id = state.user_id;
        retranslate_provisional_name(window);
        break;
    case auth::AuthState::Kind::LoggedOut:
        window.session()->set_screen(QString(kLoginScreen));
        break;
    }
}

void retranslate_provisional_name(MainWindow& window)
{
    SessionState& session = *window.session();
    if (session.provisional_name_user_id)
        session.set_user_name(QString::fromStdString(
            tr_format1("Ingelogd als gebruiker #{}", decimal(*session.provisional_name_user_id))));
}

void on_request_login(const AuthHandlerContext& context, MainWindow& window, const QString& user,
                      const QString& password)
{
    if (window.session()->auth_busy())
        return;
    std::string user_text = user.toStdString();
    std::string password_text = password.toStdString();
    // Only the emptiness test trims; the service gets the texts exactly as typed.
    if (blank(user_text) || password_text.empty()) {
        window.session()->set_auth_message(QString::fromUtf8(kFillInCredentialsText));
        return;
    }
    window.session()->set_auth_message(QString());
    window.session()->set_auth_busy(true);
    window.session()->set_login_user_text(user);
    spawn_login_step(context, window,
                     [user_text = std::move(user_text),
                      password_text = std::move(password_text)](auth::AuthRepository& repository) {
                         return repository.login(user_text, password_text);
                     });
}

void on_verify_two_factor_code(const AuthHandlerContext& context, MainWindow& window, const QString& code)
{
    if (window.session()->auth_busy())
        return;
    std::string code_text = code.toStdString();
    if (blank(code_text)) {
        window.session()->set_auth_message(QString::fromUtf8(kFillInCodeText));
        return;
    }
    window.session()->set_auth_message(QString());
    window.session()->set_auth_busy(true);
    spawn_login_step(context, window, [code_text = std::move(code_text)](auth::AuthRepository& repository) {
        return repository.verify_two_factor(code_text);
    });
}

void on_request_logout(const AuthHandlerContext& context, MainWindow& window)
{
    if (window.session()->auth_busy())
        return;
    window.session()->set_auth_busy(true);
    // From here on nothing the signed-out user asked for may reach the window.
    context.user_scope->supersede();
    auto handle = context.runner->weak(&window);
    const bool accepted = context.runner->run([context, handle] {
        context.repository->logout();
        handle.post([context](MainWindow& alive) { apply_logout(context, alive); });
    });
    if (!accepted)
        window.session()->set_auth_busy(false);
}

void apply_login_result(const AuthHandlerContext& context, MainWindow& window,
                        const auth::LoginOutcome& outcome)
{
    SessionState& session = *window.session();
    session.set_auth_busy(false);
    switch (outcome.kind) {
    case auth::LoginOutcome::Kind::Success:
        session.set_auth_message(QString());
        session.reset_login_user_text();
        set_screen_from_auth_state(window, context.repository->auth_state());
        if (context.start_first_loads)
            context.start_first_loads(window);
        break;
    case auth::LoginOutcome::Kind::NeedsTwoFactor:
        session.set_auth_message(QString());
        set_screen_from_auth_state(window, context.repository->auth_state());
        watch_two_factor_lifetime(context, window);
        break;
    case auth::LoginOutcome::Kind::Failure:
        // The lifetime may have passed while this code was on its way (the watch leaves that to the answer):
        // then the next code cannot succeed either.
        if (!outcome.ends_two_factor && session.screen() == kTwoFactorScreen) {
            if (auto lapsed = context.repository->end_lapsed_two_factor()) {
                apply_login_result(context, window, *lapsed);
                return;
            }
        }
        session.set_auth_message(QString::fromStdString(outcome.message));
        // No dead end: with nothing left to verify, the user signs in again, the name already filled in.
        if (outcome.ends_two_factor && session.screen() == kTwoFactorScreen)
            session.set_screen(QString(kLoginScreen));
        break;
    }
}

void watch_two_factor_lifetime(const AuthHandlerContext& context, MainWindow& window)
{
    const auto deadline = context.repository->two_factor_deadline();
    if (!deadline)
        return;
    using namespace std::chrono;
    // A timer counts in int milliseconds: a longer wait is taken in steps.
    const milliseconds wait = std::clamp(ceil<milliseconds>(*deadline - steady_clock::now()), milliseconds(0),
                                         milliseconds(hours(1)));
    QTimer::singleShot(int(wait.count()), Qt::PreciseTimer, &window, [context, deadline, &window] {
        SessionState& session = *window.session();
        // Another sign-in's step, or one that has ended; while a code is on its way, its answer decides.
        if (context.repository->two_factor_deadline() != deadline || session.screen() != kTwoFactorScreen ||
            session.auth_busy())
            return;
        if (auto lapsed = context.repository->end_lapsed_two_factor())
            apply_login_result(context, window, *lapsed);
        else
            watch_two_factor_lifetime(context, window); // woke before the moment
    });
}

namespace {

// The end of a session, however it ended: what it asked for is dropped, its caches and the user-bound window
// state are emptied, and the sign-in screen shows `message`.
void return_to_sign_in(UserScope& user_scope, MainWindow& window, const QString& message)
{
    user_scope.end();
    reset_user_bound_window_state(window);
    window.session()->set_screen(QString(kLoginScreen));
    window.session()->set_auth_message(message);
}

} // namespace

void apply_logout(const AuthHandlerContext& context, MainWindow& window)
{
    // Also drops what was started between the click and now.
    window.session()->set_auth_busy(false);
    return_to_sign_in(*context.user_scope, window, QString());
}

void apply_session_refused(UserScope& user_scope, const auth::TokenStore& store, MainWindow& window)
{
    SessionState& session = *window.session();
    if (session.screen() != kShellScreen || session.auth_busy() || store.has_tokens())
        return;
    return_to_sign_in(user_scope, window,
                      QString::fromStdString(api::ApiErrorKind::unauthorized().display_text()));
}

void install_session_refused(MainWindow& window, const AuthHandlerContext& context)
{
    // The listener holds no repository, so the client it lives in keeps nothing of its own alive.
    const std::shared_ptr<api::ApiClient>& client = context.repository->client();
    client->add_session_refused_listener(
        [handle = context.runner->weak(&window), scope = context.user_scope, store = client->token_store()] {
            handle.post([scope, store](MainWindow& alive) { apply_session_refused(*scope, *store, alive); });
        });
}

void install_request_login(MainWindow& window, const AuthHandlerContext& context)
{
    window.on_request_login(bind_handler(window, context, on_request_login));
}

void install_verify_two_factor_code(MainWindow& window, const AuthHandlerContext& context)
{
    window.on_verify_two_factor_code(bind_handler(window, context, on_verify_two_factor_code));
}

void install_request_logout(MainWindow& window, const AuthHandlerContext& context)
{
    window.on_request_logout(bind_handler(window, context, on_request_logout));
}

} // namespace tellura::app
