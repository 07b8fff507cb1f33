#pragma once

#include "core/json/record_schema.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tellura {

// The persisted session: the only record that is also written as JSON.
struct SessionData {
    std::optional<std::string> access_token;
    std::optional<std::string> refresh_token;
    std::int64_t access_token_exp_ms = 0;
    std::int64_t user_id = 0;
    std::optional<std::string> device_id;

    friend bool operator==(const SessionData&, const SessionData&) = default;
};

// Compact JSON with all five keys in field order; absent texts are written as null.
std::string encode_session_data(const SessionData& session);

template <> struct json::Schema<SessionData> {
    static constexpr std::string_view name = "SessionData";
    // The array form must spell out every text, null when absent.
    static constexpr std::size_t least_array_length = 5;
    static constexpr auto fields =
        json::fields(field<&SessionData::access_token>("access_token"),
                     field<&SessionData::refresh_token>("refresh_token"),
                     field<&SessionData::access_token_exp_ms>("access_token_exp_ms"),
                     field<&SessionData::user_id>("user_id"), field<&SessionData::device_id>("device_id"));
};

} // namespace tellura
