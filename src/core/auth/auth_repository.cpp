#include "core/auth/auth_repository.hpp"

#include "core/api/endpoints/request_bodies.hpp"
#include "core/auth/device_name.hpp"

#include <algorithm>
#include <limits>
#include <spdlog/spdlog.h>
#include <variant>

namespace tellura::auth {
namespace {

constexpr std::string_view kLoginPath = "/auth/mobile/login";
constexpr std::string_view kVerifyPath = "/auth/mobile/2fa/verify";
constexpr std::string_view kLogoutPath = "/auth/mobile/logout";

constexpr std::string_view kWrongCredentialsText = "Onjuiste inloggegevens.";
constexpr std::string_view kUnexpectedTwoFactorText = "Onverwacht 2FA-antwoord van de server";
constexpr std::string_view kUnexpectedAnswerText = "Onverwacht antwoord van de server";
constexpr std::string_view kNoTwoFactorSessionText = "Geen 2FA-sessie actief";
// The service's answer to a code for a pending sign-in that is gone (its lifetime passed, or too many wrong
// codes): no code can succeed after it.
constexpr std::string_view kTwoFactorExpiredText = "2FA-sessie verlopen";
// A pending sign-in never lives this long; a longer lifetime is taken as this one, which keeps the deadline
// far from overflowing.
constexpr std::chrono::hours kLongestTwoFactorLifetime{24 * 365};
constexpr std::string_view kSessionNotSavedText = "Kon sessie niet opslaan: ";

// now + seconds × 1000, pinned to the int64 range: a service that sends a huge lifetime must not wrap the
// expiry into the past.
std::int64_t expiry_after(std::int64_t now, std::int64_t seconds)
{
    std::int64_t millis = 0;
    if (__builtin_mul_overflow(seconds, std::int64_t{1000}, &millis)) {
        millis =
            seconds > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    std::int64_t sum = 0;
    if (__builtin_add_overflow(now, millis, &sum)) {
        return millis > 0 ? std::numeric_limits<std::int64_t>::max()
                          : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// The moment a pending sign-in lapses, counted from now (the arrival of its answer); none for a lifetime
// that is missing, or zero or less, which says nothing usable.
std::optional<std::chrono::steady_clock::time_point>
two_factor_deadline_after(std::optional<std::int64_t> seconds)
{
    if (!seconds || *seconds <= 0) {
        return std::nullopt;
    }
    const auto longest = std::chrono::duration_cast<std::chrono::seconds>(kLongestTwoFactorLifetime).count();
    return std::chrono::steady_clock::now() + std::chrono::seconds(std::min(*seconds, longest));
}

bool says_two_factor_expired(const api::ApiErrorKind& error)
{
    const auto* server = std::get_if<api::ApiErrorKind::Server>(&error.variant());
    return server != nullptr && server->message == kTwoFactorExpiredText;
}

AuthState state_from_store(const TokenStore& store)
{
    if (!store.has_tokens()) {
        return AuthState::logged_out();
    }
    const auto [has_user, user_id] = store.has_user();
    return AuthState::logged_in(has_user ? user_id : 0);
}

} // namespace

std::string auth_error_message(const api::ApiErrorKind& error)
{
    return std::visit(
        [](const auto& kind) -> std::string {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, api::ApiErrorKind::Network>) {
                return api::kNetworkErrorText;
            } else if constexpr (std::is_same_v<Kind, api::ApiErrorKind::Unauthorized>) {
                return std::string(kWrongCredentialsText);
            } else if constexpr (std::is_same_v<Kind, api::ApiErrorKind::Server>) {
                return kind.message;
            } else {
                return api::kDecodeErrorText;
            }
        },
        error.variant());
}

std::shared_ptr<AuthRepository> AuthRepository::create(std::shared_ptr<api::ApiClient> client)
{
    auto repository = std::make_shared<AuthRepository>(std::move(client));
    // A refused renewal has ended the session on this device: the published state says so too. (A session
    // signed in since then is not the one that ended.)
    repository->client_->add_session_refused_listener([weak = std::weak_ptr<AuthRepository>(repository)] {
        if (const auto alive = weak.lock(); alive && !alive->store_->has_tokens())
            alive->publish(AuthState::logged_out());
    });
    return repository;
}

AuthRepository::AuthRepository(std::shared_ptr<api::ApiClient> client)
    : client_(std::move(client))
    , store_(client_->token_store())
    , state_(state_from_store(*store_))
{
}

AuthState AuthRepository::auth_state() const
{
    std::lock_guard guard(state_lock_);
    return state_;
}

void AuthRepository::publish(AuthState state)
{
    std::lock_guard guard(state_lock_);
    state_ = state;
}

std::optional<std::string> AuthRepository::pending_token() const
{
    std::lock_guard guard(pending_lock_);
    return pending_token_;
}

void AuthRepository::set_pending_token(std::optional<std::string> token,
                                       std::optional<std::chrono::steady_clock::time_point> deadline)
{
    std::lock_guard guard(pending_lock_);
    pending_token_ = std::move(token);
    pending_deadline_ = pending_token_ ? deadline : std::nullopt;
}

std::optional<std::chrono::steady_clock::time_point> AuthRepository::two_factor_deadline() const
{
    std::lock_guard guard(pending_lock_);
    return pending_deadline_;
}

std::optional<LoginOutcome> AuthRepository::end_lapsed_two_factor()
{
    std::string token;
    {
        std::lock_guard guard(pending_lock_);
        if (!pending_token_ || !pending_deadline_ || std::chrono::steady_clock::now() < *pending_deadline_) {
            return std::nullopt;
        }
        token = *pending_token_;
    }
    spdlog::info("two-factor sign-in lapsed");
    return end_two_factor(token, std::string(kTwoFactorExpiredText));
}

LoginOutcome AuthRepository::end_two_factor(const std::string& token, std::string message)
{
    std::lock_guard guard(pending_lock_);
    if (pending_token_ != token) {
        // A newer sign-in waits now; the one that ended is not it.
        return LoginOutcome::failure(std::move(message));
    }
    pending_token_.reset();
    pending_deadline_.reset();
    // Under the pending lock, so that no newer sign-in's state is published in between and then undone.
    publish(AuthState::logged_out());
    return LoginOutcome::two_factor_ended(std::move(message));
}

LoginOutcome AuthRepository::login(const std::string& user_or_email, const std::string& password)
{
    // First: on a fresh installation this creates and saves the id, so the service sees the same device on
    // every later sign-in and refresh.
    api::LoginRequest request;
    request.device_id = store_->device_id();
    request.device_name = device_name();
    request.user_or_email = user_or_email;
    request.password = password;

    auto answer = client_->post_auth<LoginResponse>(kLoginPath, api::to_json(request));
    if (!answer) {
        spdlog::info("sign-in failed: {}", answer.error().log_text());
        return LoginOutcome::failure(auth_error_message(answer.error()));
    }
    return handle_login_response(answer.value());
}

LoginOutcome AuthRepository::verify_two_factor(const std::string& code)
{
    // The token stays held until an answer replaces or settles it, so a wrong code can be retried.
    std::optional<std::string> token = pending_token();
    if (!token) {
        return LoginOutcome::two_factor_ended(std::string(kNoTwoFactorSessionText));
    }
    // Past its lifetime the service can only answer that it expired: no need to ask.
    if (auto lapsed = end_lapsed_two_factor()) {
        return std::move(*lapsed);
    }
    const api::TwoFactorRequest request{*token, code};
    auto answer = client_->post_auth<LoginResponse>(kVerifyPath, api::to_json(request));
    if (!answer) {
        spdlog::info("two-factor verification failed: {}", answer.error().log_text());
        if (says_two_factor_expired(answer.error())) {
            return end_two_factor(*token, auth_error_message(answer.error()));
        }
        return LoginOutcome::failure(auth_error_message(answer.error()));
    }
    return handle_login_response(answer.value());
}

LoginOutcome AuthRepository::handle_login_response(const LoginResponse& response)
{
    if (response.requires2fa) {
        if (!response.pending2fa_token) {
            return LoginOutcome::failure(std::string(kUnexpectedTwoFactorText));
        }
        set_pending_token(*response.pending2fa_token,
                          two_factor_deadline_after(response.pending2fa_expires_in));
        publish(AuthState::two_factor_required());
        return LoginOutcome::needs_two_factor();
    }
    if (!response.success || !response.access_token || !response.refresh_token ||
        !response.access_token_expires_in || !response.user) {
        return LoginOutcome::failure(std::string(kUnexpectedAnswerText));
    }
    const std::int64_t user_id = response.user->id;
    const std::int64_t expiry = expiry_after(now_ms(), *response.access_token_expires_in);
    if (auto saved = store_->set_tokens(*response.access_token, *response.refresh_token, expiry, user_id);
        !saved) {
        // The tokens stay in the store's memory, so this run can go on using them; the state stays where
        // it was, and the user sees why the session will not survive a restart.
        spdlog::warn("session not saved: {}", saved.error().describe());
        return LoginOutcome::failure(std::string(kSessionNotSavedText) + saved.error().text());
    }
    set_pending_token(std::nullopt);
    publish(AuthState::logged_in(user_id));
    return LoginOutcome::success();
}

void AuthRepository::logout()
{
    // The refresh token in the body and the bearer come from one reading of the store, so both belong to the
    // session that ends here.
    const SessionTokens session = store_->tokens();
    if (session.refresh_token) {
        const api::LogoutRequest request{*session.refresh_token};
        // Best effort: whatever the service answers, or whether it answers at all, this device forgets the
        // session.
        auto answer =
            client_->send_authenticated(session, api::HttpMethod::Post, kLogoutPath, api::to_json(request));
        if (!answer) {
            spdlog::info("sign-out not confirmed by the service: {}", answer.error().log_text());
        }
    }
    if (auto cleared = store_->clear(); !cleared) {
        spdlog::warn("signed-out session not saved: {}", cleared.error().describe());
    }
    publish(AuthState::logged_out());
}

} // namespace tellura::auth
