#include "core/records/session_data.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

namespace tellura {
namespace {

void append_text(std::string& out, const std::optional<std::string>& text)
{
    if (!text) {
        out += "null";
        return;
    }
    // The library's serializer does the escaping; invalid UTF-8 is replaced instead of throwing, so a
    // damaged text can never stop the session from being saved.
    out += nlohmann::json(*text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void append_integer(std::string& out, std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

std::string encode_session_data(const SessionData& session)
{
    std::string out;
    out.reserve(128);
    out += "{\"access_token\":";
    append_text(out, session.access_token);
    out += ",\"refresh_token\":";
    append_text(out, session.refresh_token);
    out += ",\"access_token_exp_ms\":";
    append_integer(out, session.access_token_exp_ms);
    out += ",\"user_id\":";
    append_integer(out, session.user_id);
    out += ",\"device_id\":";
    append_text(out, session.device_id);
    out += '}';
    return out;
}

} // namespace tellura
