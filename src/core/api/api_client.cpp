#include "core/api/api_client.hpp"

#include "core/api/base_url.hpp"
#include "core/net/curl_library.hpp"
#include "core/records/user.hpp"

#include <cstdint>
#include <limits>
#include <spdlog/spdlog.h>

namespace tellura::api {

namespace {

constexpr std::string_view kRefreshPath = "/auth/mobile/refresh";
constexpr std::string_view kPictureFailedText = "kon afbeelding niet laden";

std::uint16_t status_code(int status)
{
    return static_cast<std::uint16_t>(std::clamp(status, 0, 0xFFFF));
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

std::int64_t saturating_mul(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    }
    return product;
}

// A bearer token sent in clear text to a host other than this machine can be read on the way. One client
// lives for the whole run, and it looks at its address once, so this is said once.
void warn_about_plain_http(const std::optional<net::UrlOrigin>& origin)
{
    if (origin && origin->scheme == "http" && !net::is_loopback_host(origin->host)) {
        spdlog::warn("the service address {} uses plain http: tokens and passwords travel unencrypted",
                     origin->host);
    }
}

std::string serialise(const nlohmann::json& body)
{
    // Replacing invalid UTF-8 keeps dump() from throwing; the texts come from the window, which only
    // produces valid UTF-8.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Result<std::shared_ptr<ApiClient>, std::string> ApiClient::create(std::shared_ptr<auth::TokenStore> store)
{
    // libcurl is opened and set up with the first request (core/net/curl_library.hpp); a failure there
    // fails that request.
    return std::make_shared<ApiClient>(std::move(store), base_url_from_environment());
}

ApiClient::ApiClient(std::shared_ptr<auth::TokenStore> store, std::string_view base_url,
                     net::TransportOptions options)
    : store_(std::move(store))
    , base_url_(strip_trailing_slashes(base_url))
    , transport_(std::move(options))
{
}

const std::optional<net::UrlOrigin>& ApiClient::base_origin() const
{
    // Parsed by libcurl, which is opened with the first request rather than with the program.
    std::call_once(base_origin_parsed_, [this] {
        base_origin_ = net::parse_origin(base_url_);
        warn_about_plain_http(base_origin_);
    });
    return base_origin_;
}

std::string ApiClient::url(std::string_view path) const
{
    std::string joined;
    joined.reserve(base_url_.size() + path.size());
    joined += base_url_;
    joined += path;
    return joined;
}

net::HttpRequest ApiClient::make_request(HttpMethod method, std::string url,
                                         const std::optional<nlohmann::json>& body,
                                         const std::optional<std::string>& token) const
{
    net::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    if (token) {
        request.headers.push_back({"Authorization", "Bearer " + *token});
    }
    if (body) {
        request.headers.push_back({"Content-Type", "application/json"});
        request.body = serialise(*body);
    }
    return request;
}

ApiAnswer ApiClient::send(net::HttpRequest request) const
{
    auto answer = transport_.perform(request);
    if (!answer) {
        return fail(ApiErrorKind::network(answer.error().description));
    }
    return std::move(answer).value();
}

ApiAnswer ApiClient::send_request(HttpMethod method, std::string_view path,
                                  const std::optional<nlohmann::json>& body,
                                  const std::optional<std::string>& token) const
{
    return send(make_request(method, url(path), body, token));
}

ApiAnswer ApiClient::send_authenticated(HttpMethod method, std::string_view path,
                                        const std::optional<nlohmann::json>& body)
{
    return send_authenticated(store_->tokens(), method, path, body);
}

ApiAnswer ApiClient::send_authenticated(const auth::SessionTokens& session, HttpMethod method,
                                        std::string_view path, const std::optional<nlohmann::json>& body)
{
    net::HttpRequest request = make_request(method, url(path), body, std::nullopt);
    auto with_bearer = [&request](const std::optional<std::string>& bearer) {
        net::HttpRequest copy = request;
        if (bearer) {
            copy.headers.push_back({"Authorization", "Bearer " + *bearer});
        }
        return copy;
    };

    auto answer = send(with_bearer(session.access_token));
    if (!answer || answer->status != 401) {
        return answer;
    }
    auto fresh = refresh_tokens(session.access_token, session.generation);
    if (!fresh) {
        return fail(fresh.error());
    }
    // One resend, whatever it answers: a second 401 goes back to the caller unrefreshed.
    return send(with_bearer(fresh.value()));
}

Result<std::string, ApiErrorKind> ApiClient::refresh_tokens(const std::optional<std::string>& refused_token,
                                                            auth::SessionGeneration session)
{
    const std::lock_guard lock(refresh_lock_);

    // One reading of the store: the tokens looked at below belong to the generation compared here.
    const auth::SessionTokens stored = store_->tokens();
    if (stored.generation != session) {
        // Signed out, or in as someone else, since the request went out: the stored tokens are not its own,
        // and a resend with them would act for another session.
        spdlog::info("access token refused for a session that has since ended; not renewed");
        return fail(ApiErrorKind::unauthorized());
    }
    // Whoever held the lock before us may already have renewed the tokens.
    if (stored.access_token && stored.access_token != refused_token) {
        spdlog::debug("access token already renewed by another request");
        return *stored.access_token;
    }
    if (!stored.refresh_token) {
        spdlog::debug("access token refused and no refresh token stored");
        return fail(ApiErrorKind::unauthorized());
    }
    const std::string& refresh_token = *stored.refresh_token;
    const nlohmann::json body = {{"refreshToken", refresh_token}, {"deviceId", store_->device_id()}};

    spdlog::debug("renewing the access token");
    auto answer = send_request(HttpMethod::Post, kRefreshPath, body, std::nullopt);
    if (!answer) {
        // Keep the session: the next 401 tries again.
        spdlog::warn("token renewal failed: {}", answer.error().log_text());
        return fail(answer.error());
    }
    if (!answer->is_success()) {
        // Only the session this refusal is about is cleared: one signed in meanwhile stays.
        if (store_->clear_if_refresh_token(session, refresh_token)) {
            spdlog::warn("token renewal refused with status {}; session cleared", answer->status);
            std::vector<std::function<void()>> listeners;
            {
                const std::lock_guard guard(listeners_lock_);
                listeners = session_refused_listeners_;
            }
            for (const auto& listener : listeners)
                listener();
        } else {
            spdlog::info("token renewal refused with status {} for a session that has since ended",
                         answer->status);
        }
        return fail(ApiErrorKind::unauthorized());
    }
    if (answer->body_error) {
        return fail(
            ApiErrorKind::decode("token renewal answer not read: " + answer->body_error->description));
    }
    auto renewed = json::decode<RefreshResponse>(answer->body);
    if (!renewed) {
        spdlog::warn("token renewal answer did not decode: {}", renewed.error().message);
        return fail(ApiErrorKind::decode(renewed.error().message));
    }
    RefreshResponse& tokens = renewed.value();
    const std::int64_t expiry =
        saturating_add(auth::now_ms(), saturating_mul(tokens.access_token_expires_in, 1000));
    const auto applied = store_->set_refreshed_tokens(session, refresh_token, tokens.access_token, expiry,
                                                      tokens.refresh_token);
    if (!applied) {
        // Signed out (or in as someone else) during the exchange: the renewed pair belongs to no session now.
        spdlog::info("token renewal answered after the session ended; answer dropped");
        return fail(ApiErrorKind::unauthorized());
    }
    if (!applied->ok()) {
        // The request goes on with the new pair; the next start finds the retired one on disk.
        spdlog::warn("renewed session not saved: {}", applied->error().describe());
    }
    spdlog::debug("access token renewed");
    return std::move(tokens.access_token);
}

void ApiClient::add_session_refused_listener(std::function<void()> listener)
{
    const std::lock_guard guard(listeners_lock_);
    session_refused_listeners_.push_back(std::move(listener));
}

Status<ApiErrorKind> ApiClient::send_status_only(HttpMethod method, std::string_view path,
                                                 const std::optional<nlohmann::json>& body)
{
    return status_only(send_authenticated(method, path, body));
}

Result<std::string, ApiErrorKind> ApiClient::send_json_message(std::string_view path,
                                                               const nlohmann::json& body)
{
    return confirmation_message(send_authenticated(HttpMethod::Post, path, body));
}

Result<std::string, ApiErrorKind> ApiClient::fetch_image_bytes(std::string_view url_or_path)
{
    return fetch_image_bytes(store_->tokens(), url_or_path);
}

Result<std::string, ApiErrorKind> ApiClient::fetch_image_bytes(const auth::SessionTokens& session,
                                                               std::string_view url_or_path)
{
    std::string target = url_or_path.starts_with("http") ? std::string(url_or_path) : url(url_or_path);

    // Judged on the URL as libcurl parses it, also for a joined path: "@host/x" joined to the base URL
    // names another host.
    std::optional<std::string> token;
    if (base_origin() && net::parse_origin(target) == base_origin()) {
        token = session.access_token;
    }
    auto answer = send(make_request(HttpMethod::Get, std::move(target), std::nullopt, token));
    if (!answer) {
        return fail(answer.error());
    }
    HttpResponse& response = answer.value();
    if (!response.is_success()) {
        return fail(ApiErrorKind::server(status_code(response.status), std::string(kPictureFailedText)));
    }
    if (response.body_error) {
        return fail(ApiErrorKind::network("picture not read: " + response.body_error->description));
    }
    return std::move(response.body);
}

ApiAnswer ApiClient::send_multipart(std::string_view path, std::vector<net::MultipartPart> parts,
                                    const std::optional<std::string>& token) const
{
    net::HttpRequest request = make_request(HttpMethod::Post, url(path), std::nullopt, token);
    request.multipart = std::move(parts);
    return send(std::move(request));
}

} // namespace tellura::api
