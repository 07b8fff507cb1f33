/*
 * Ties requests to one session by comparing the generation kept at construction with the one in
 * the token store. Each sending call goes through `tokens()` first, and a mismatch ends it as
 * Unauthorized before the client is asked to send. The status and message variants only reshape
 * the answer of `send_authenticated`, so they inherit that check.
 */
#include "core/api/session_client.hpp"

#include <spdlog/spdlog.h>

namespace tellura::api {

namespace {

ApiErrorKind session_ended()
{
    spdlog::info("request not sent: the session it belongs to has ended");
    return ApiErrorKind::unauthorized();
}

} // namespace

// Reads the generation once, here: built at generation 5, the object yields no tokens when the
// store holds 6.
SessionClient::SessionClient(ApiClient& client)
    : SessionClient(client, client.token_store()->generation())
{
}

SessionClient::SessionClient(ApiClient& client, auth::SessionGeneration session)
    : client_(&client)
    , session_(session)
{
}

std::optional<auth::SessionTokens> SessionClient::tokens() const
{
    // One reading of the store: the tokens belong to the generation compared here.
    auth::SessionTokens stored = client_->token_store()->tokens();
    if (stored.generation != session_) {
        return std::nullopt;
    }
    return stored;
}

ApiAnswer SessionClient::send_authenticated(HttpMethod method, std::string_view path,
                                            const std::optional<nlohmann::json>& body) const
{
    // The copy that passed the check is the one sent; a second reading could belong to a newer
    // session.
    const auto session = tokens();
    if (!session) {
        return fail(session_ended());
    }
    return client_->send_authenticated(*session, method, path, body);
}

Status<ApiErrorKind> SessionClient::send_status_only(HttpMethod method, std::string_view path,
                                                     const std::optional<nlohmann::json>& body) const
{
    return status_only(send_authenticated(method, path, body));
}

Result<std::string, ApiErrorKind> SessionClient::send_json_message(std::string_view path,
                                                                   const nlohmann::json& body) const
{
    return confirmation_message(send_authenticated(HttpMethod::Post, path, body));
}

Result<std::string, ApiErrorKind> SessionClient::fetch_image_bytes(std::string_view url_or_path) const
{
    const auto session = tokens();
    if (!session) {
        return fail(session_ended());
    }
    return client_->fetch_image_bytes(*session, url_or_path);
}

} // namespace tellura::api
