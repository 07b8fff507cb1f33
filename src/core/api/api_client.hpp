#pragma once

#include "core/api/api_error.hpp"
#include "core/api/decode_response.hpp"
#include "core/api/mime_type.hpp"
#include "core/auth/token_store.hpp"
#include "core/net/http_transport.hpp"
#include "core/net/url_parts.hpp"
#include "core/util/result.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tellura::api {

using net::HttpMethod;
using net::HttpResponse;

// The program's one connection to the service. Blocking; called from any number of worker threads at once.
// Only a token refresh is serialised (the refresh lock is held across its whole exchange); no other lock is
// held while a request waits for the network.
//
// The authenticated calls without a session argument act for the session stored when they are called. A task
// that sends several requests binds them to the session it started in through a SessionClient (see
// session_client.hpp), which the endpoint calls take.
class ApiClient {
public:
    // Base URL from TELLURA_BASE_URL or the built-in endpoint. Does not fail: libcurl is opened with the
    // first request, and a request fails when it cannot be.
    static Result<std::shared_ptr<ApiClient>, std::string> create(std::shared_ptr<auth::TokenStore> store);

    // An explicit base URL (trailing slashes are removed here too) and transport settings.
    ApiClient(std::shared_ptr<auth::TokenStore> store, std::string_view base_url,
              net::TransportOptions options = {});

    ApiClient(const ApiClient&) = delete;
    ApiClient& operator=(const ApiClient&) = delete;

    const std::string& base_url() const { return base_url_; }
    // The base URL's scheme, host and port as libcurl parses it (nothing when it does not parse), worked out
    // at the first call; a plain-http address of a host other than this machine is warned about then.
    const std::optional<net::UrlOrigin>& base_origin() const;
    const std::shared_ptr<auth::TokenStore>& token_store() const { return store_; }

    // The base URL followed directly by the path; nothing is inserted or escaped.
    std::string url(std::string_view path) const;

    // One request, no refresh; an answer of any status or Network. The token, when given, goes out as the
    // bearer; the body as application/json.
    ApiAnswer send_request(HttpMethod method, std::string_view path,
                           const std::optional<nlohmann::json>& body,
                           const std::optional<std::string>& token) const;

    // With the stored access token; one 401 is answered by one refresh and one resend.
    ApiAnswer send_authenticated(HttpMethod method, std::string_view path,
                                 const std::optional<nlohmann::json>& body = std::nullopt);
    // The same for a request of `session`, sent with its access token. The refresh and the resend happen only
    // while that is still the stored session; once it has ended, a 401 ends the request as Unauthorized.
    ApiAnswer send_authenticated(const auth::SessionTokens& session, HttpMethod method, std::string_view path,
                                 const std::optional<nlohmann::json>& body = std::nullopt);

    // The access token to use now in place of `refused_token`, which a request of `session` was refused
    // with: another thread's fresh token when one was stored meanwhile, else a new one from the service. A
    // refusal clears the session (the device id stays) and tells the session-refused listeners. Unauthorized,
    // without asking the service, once `session` is no longer the stored session.
    Result<std::string, ApiErrorKind> refresh_tokens(const std::optional<std::string>& refused_token,
                                                     auth::SessionGeneration session);

    // Called each time the service has refused a renewal and the session has been cleared for it; not when a
    // renewal failed in transport or could not be read, which keep the session. It runs on the thread of the
    // request that needed the renewal, inside the refresh lock: it must hand its work on, not call the
    // client. Any thread.
    void add_session_refused_listener(std::function<void()> listener);

    // GET with the bearer, then decode_response. T is a record or a std::vector of records (bare array).
    template <typename T> Result<T, ApiErrorKind> get_json(std::string_view path)
    {
        return decode_answer<T>(send_authenticated(HttpMethod::Get, path));
    }

    // send_authenticated, then the status-only rule (see status_only()).
    Status<ApiErrorKind> send_status_only(HttpMethod method, std::string_view path,
                                          const std::optional<nlohmann::json>& body = std::nullopt);

    // POST whose answer is a confirmation (see confirmation_message()).
    Result<std::string, ApiErrorKind> send_json_message(std::string_view path, const nlohmann::json& body);

    // The bytes of a picture. A text beginning with "http" is an absolute URL, anything else a path joined to
    // the base URL. The bearer goes along only when the URL's scheme, host and port are the base URL's own.
    // No refresh on 401.
    Result<std::string, ApiErrorKind> fetch_image_bytes(std::string_view url_or_path);
    // The same with the access token of `session` as the bearer.
    Result<std::string, ApiErrorKind> fetch_image_bytes(const auth::SessionTokens& session,
                                                        std::string_view url_or_path);

    // POST without bearer and without refresh (sign-in, two-factor verification).
    template <typename T> Result<T, ApiErrorKind> post_auth(std::string_view path, const nlohmann::json& body)
    {
        auto answer = send_request(HttpMethod::Post, path, body, std::nullopt);
        if (!answer) {
            return fail(answer.error());
        }
        return decode_auth_response<T>(answer.value());
    }

    // A multipart POST (receipt upload and scan), with `token` as the bearer when given. No refresh: the
    // caller calls refresh_tokens itself on a 401, since it owns the parts.
    ApiAnswer send_multipart(std::string_view path, std::vector<net::MultipartPart> parts,
                             const std::optional<std::string>& token) const;

private:
    ApiAnswer send(net::HttpRequest request) const;
    net::HttpRequest make_request(HttpMethod method, std::string url,
                                  const std::optional<nlohmann::json>& body,
                                  const std::optional<std::string>& token) const;

    std::shared_ptr<auth::TokenStore> store_;
    std::string base_url_;
    mutable std::once_flag base_origin_parsed_;
    mutable std::optional<net::UrlOrigin> base_origin_;
    net::HttpTransport transport_;
    std::mutex refresh_lock_;
    std::mutex listeners_lock_; // guards session_refused_listeners_ for one copy or addition
    std::vector<std::function<void()>> session_refused_listeners_;
};

} // namespace tellura::api
