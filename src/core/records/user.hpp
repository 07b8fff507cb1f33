/*
 * Describes the user and the answers of signing in and refreshing tokens, and maps them to JSON
 * keys. The records differ in how strict they are: UserDetails and LoginResponse require nothing,
 * UserPayload requires the identity of the user, and RefreshResponse requires all its fields.
 * LoginResponse may hold a UserPayload, which is decoded by its own schema. Its optional members
 * let one record serve both an answer with tokens and one that asks for a second factor.
 */
#pragma once

#include "core/json/record_schema.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tellura {

// The signed-in user's details. Every field has a default: only a wrong shape or a wrong JSON type fails.
struct UserDetails {
    std::int64_t id = 0;
    std::string username;
    std::string email;
    std::optional<std::string> avatar;
    // None when the user has no start day of their own, which 0 would not show.
    std::optional<std::int64_t> custom_start_day;
    std::string account_type;
    std::int64_t cost_count = 0;
    std::int64_t income_count = 0;
    bool is_admin = false;

    friend bool operator==(const UserDetails&, const UserDetails&) = default;
};

// The user inside a sign-in answer.
struct UserPayload {
    std::int64_t id = 0;
    std::string username;
    std::string email;
    bool is_invite_account = false;
    // None when the account is linked to no owner; is_invite_account is a separate flag, and
    // nothing here ties the two together.
    std::optional<std::int64_t> linked_owner_id;
    bool must_change_password = false;

    friend bool operator==(const UserPayload&, const UserPayload&) = default;
};

// The answer of a sign-in and of a two-factor verification.
struct LoginResponse {
    // Both flags default to false, so an answer without them reads neither as a success nor as a
    // request for a second factor.
    bool success = false;
    bool requires2fa = false;
    std::optional<std::string> pending2fa_token;
    std::optional<std::int64_t> pending2fa_expires_in;
    // The tokens are optional here but plain strings in RefreshResponse, so code that handles a
    // sign-in has to check for them before use.
    std::optional<std::string> access_token;
    std::optional<std::string> refresh_token;
    std::optional<std::int64_t> access_token_expires_in;
    std::optional<std::string> refresh_token_expires_at;
    // None when the answer carries no user; when there is one, its id, username and email are
    // required.
    std::optional<UserPayload> user;

    friend bool operator==(const LoginResponse&, const LoginResponse&) = default;
};

// The answer of a token refresh.
struct RefreshResponse {
    std::string access_token;
    std::string refresh_token;
    // A count, as the key says "expires in", while the expiry of the refresh token below is a
    // text; the two cannot be compared directly.
    std::int64_t access_token_expires_in = 0;
    std::string refresh_token_expires_at;

    friend bool operator==(const RefreshResponse&, const RefreshResponse&) = default;
};

template <> struct json::Schema<UserDetails> {
    static constexpr std::string_view name = "UserDetails";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(
        field<&UserDetails::id>("id"), field<&UserDetails::username>("username"),
        field<&UserDetails::email>("email"), field<&UserDetails::avatar>("avatar"),
        field<&UserDetails::custom_start_day>("customStartDay"),
        field<&UserDetails::account_type>("accountType"), field<&UserDetails::cost_count>("costCount"),
        field<&UserDetails::income_count>("incomeCount"), field<&UserDetails::is_admin>("isAdmin"));
};

template <> struct json::Schema<UserPayload> {
    static constexpr std::string_view name = "UserPayload";
    // The array form must spell out linkedOwnerId, null when there is none.
    static constexpr std::size_t least_array_length = 5;
    // The three required fields come first. The length of 5 reaches linkedOwnerId, the fifth, so
    // only mustChangePassword may be left off an array.
    static constexpr auto fields = json::fields(
        field<&UserPayload::id>("id", required), field<&UserPayload::username>("username", required),
        field<&UserPayload::email>("email", required),
        field<&UserPayload::is_invite_account>("isInviteAccount"),
        field<&UserPayload::linked_owner_id>("linkedOwnerId"),
        field<&UserPayload::must_change_password>("mustChangePassword"));
};

template <> struct json::Schema<LoginResponse> {
    static constexpr std::string_view name = "LoginResponse";
    static constexpr std::size_t least_array_length = 0;
    // The keys write the same term in two ways, requires2FA but pending2faToken and
    // pending2faExpiresIn, so they cannot be derived from the member names.
    static constexpr auto fields = json::fields(
        field<&LoginResponse::success>("success"), field<&LoginResponse::requires2fa>("requires2FA"),
        field<&LoginResponse::pending2fa_token>("pending2faToken"),
        field<&LoginResponse::pending2fa_expires_in>("pending2faExpiresIn"),
        field<&LoginResponse::access_token>("accessToken"),
        field<&LoginResponse::refresh_token>("refreshToken"),
        field<&LoginResponse::access_token_expires_in>("accessTokenExpiresIn"),
        field<&LoginResponse::refresh_token_expires_at>("refreshTokenExpiresAt"),
        field<&LoginResponse::user>("user"));
};

// All four fields are required, so a refresh answer lacking one fails as a whole and cannot pass
// on an empty token or an expiry of 0.
template <> struct json::Schema<RefreshResponse> {
    static constexpr std::string_view name = "RefreshResponse";
    // Equals the number of fields: the array form may leave nothing off.
    static constexpr std::size_t least_array_length = 4;
    static constexpr auto fields =
        json::fields(field<&RefreshResponse::access_token>("accessToken", required),
                     field<&RefreshResponse::refresh_token>("refreshToken", required),
                     field<&RefreshResponse::access_token_expires_in>("accessTokenExpiresIn", required),
                     field<&RefreshResponse::refresh_token_expires_at>("refreshTokenExpiresAt", required));
};

} // namespace tellura
