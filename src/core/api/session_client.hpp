#pragma once

#include "core/api/api_client.hpp"
#include "core/auth/token_store.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tellura::api {

// The client as the requests of one session use it, and what every endpoint call takes. Each request goes out
// with that session's tokens (as renewed meanwhile); once the session has ended (a sign-out, a sign-in of
// another account, a refused renewal), a request ends as Unauthorized without being sent. So a task that
// sends several requests takes one when it starts, and none of its later requests acts for whoever is signed
// in by then.
//
// Made from the client alone it is bound to the session stored at that moment, which is what a single call
// means. A small value that refers to the client: the client must outlive it. Any thread.
class SessionClient {
public:
    // Not explicit: a client handed to an endpoint call acts for the session stored now.
    SessionClient(ApiClient& client);
    SessionClient(ApiClient& client, auth::SessionGeneration session);

    ApiClient& connection() const { return *client_; }
    auth::SessionGeneration session() const { return session_; }

    // The stored tokens while they are still this session's; none once it has ended.
    std::optional<auth::SessionTokens> tokens() const;

    // As the ApiClient calls of the same names, within this session.
    ApiAnswer send_authenticated(HttpMethod method, std::string_view path,
                                 const std::optional<nlohmann::json>& body = std::nullopt) const;
    template <typename T> Result<T, ApiErrorKind> get_json(std::string_view path) const
    {
        return decode_answer<T>(send_authenticated(HttpMethod::Get, path));
    }
    Status<ApiErrorKind> send_status_only(HttpMethod method, std::string_view path,
                                          const std::optional<nlohmann::json>& body = std::nullopt) const;
    Result<std::string, ApiErrorKind> send_json_message(std::string_view path,
                                                        const nlohmann::json& body) const;
    Result<std::string, ApiErrorKind> fetch_image_bytes(std::string_view url_or_path) const;

private:
    ApiClient* client_;
    auth::SessionGeneration session_;
};

} // namespace tellura::api
