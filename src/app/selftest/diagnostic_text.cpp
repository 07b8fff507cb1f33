/*
 * Builds the fixed text forms that the self-tests print. for_each_character is the shared core: it
 * splits bytes into decoded characters and replaced units, from which quoted_text makes escapes
 * and utf8_lossy makes plain UTF-8. The error and outcome forms pass their free text through
 * quoted_text, so a quote or line break inside a message cannot break up the printed line.
 */
#include "app/selftest/diagnostic_text.hpp"

#include "core/format/decimal.hpp"
#include "core/util/utf8_text.hpp"

#include <array>
#include <charconv>

namespace tellura::selftest {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

std::string hex_text(std::uint32_t value)
{
    // A 32-bit value needs at most eight hex digits, so the conversion always fits. It writes
    // lowercase digits without a prefix or leading zeros: 0x1B becomes "1b".
    std::array<char, 16> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
    (void)error;
    return std::string(buffer.data(), end);
}

bool is_control(char32_t code_point)
{
    return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

// How many bytes at `pos` form one replaced unit: the longest prefix of a well-formed sequence, at least one.
std::size_t ill_formed_length(std::string_view bytes, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    std::size_t length = 0;
    // The usual range of a second byte. Four lead bytes narrow it: E0 and F0 raise the lower bound
    // to exclude overlong forms, ED lowers the upper bound to exclude surrogates, and F4 lowers it
    // to stay within U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Bytes 80 to C1 and F5 to FF cannot start a sequence, so each is replaced by itself.
        return 1;
    }
    std::size_t taken = 1;
    if (pos + 1 >= bytes.size()) {
        return taken;
    }
    const auto second = static_cast<unsigned char>(bytes[pos + 1]);
    if (second < low || second > high) {
        return taken;
    }
    ++taken;
    // Bytes after the second have the full range 80 to BF. For E2 82 41 this stops at 41 with two
    // bytes taken: they become one U+FFFD, and the "A" is read as the next character.
    while (taken < length && pos + taken < bytes.size()) {
        const auto next = static_cast<unsigned char>(bytes[pos + taken]);
        if (next < 0x80 || next > 0xBF) {
            break;
        }
        ++taken;
    }
    return taken;
}

template <typename OnChar> void for_each_character(std::string_view bytes, OnChar&& on_char)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const utf8::DecodedChar decoded = utf8::decode_at(bytes, pos);
        // Length 0 marks an ill-formed place. ill_formed_length returns at least 1, so the loop
        // moves forward in both branches and ends.
        if (decoded.length == 0) {
            on_char(U'\uFFFD', kReplacementCharacter);
            pos += ill_formed_length(bytes, pos);
        } else {
            on_char(decoded.code_point, bytes.substr(pos, decoded.length));
            pos += decoded.length;
        }
    }
}

} // namespace

std::string quoted_text(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    // Each return leaves only this callback, and the walk goes on with the next character.
    for_each_character(text, [&out](char32_t code_point, std::string_view encoded) {
        switch (code_point) {
        case U'"':
            out += "\\\"";
            return;
        case U'\\':
            out += "\\\\";
            return;
        case U'\t':
            out += "\\t";
            return;
        case U'\r':
            out += "\\r";
            return;
        case U'\n':
            out += "\\n";
            return;
        case U'\0':
            out += "\\0";
            return;
        default:
            break;
        }
        if (is_control(code_point)) {
            out += "\\u{" + hex_text(static_cast<std::uint32_t>(code_point)) + "}";
        } else {
            out += encoded;
        }
    });
    out.push_back('"');
    return out;
}

std::string api_error_form(const api::ApiErrorKind& error)
{
    if (const auto* network = error.as_network()) {
        return "Network(" + quoted_text(network->description) + ")";
    }
    if (const auto* decode = error.as_decode()) {
        return "Decode(" + quoted_text(decode->description) + ")";
    }
    if (const auto* server = error.as_server()) {
        return "Server { status: " + integer_text(server->status) +
               ", message: " + quoted_text(server->message) + " }";
    }
    // Reached when none of the three accessors matched; this form carries no detail.
    return "Unauthorized";
}

std::string login_outcome_form(const auth::LoginOutcome& outcome)
{
    switch (outcome.kind) {
    case auth::LoginOutcome::Kind::Success:
        return "Success";
    case auth::LoginOutcome::Kind::NeedsTwoFactor:
        return "NeedsTwoFactor";
    case auth::LoginOutcome::Kind::Failure:
        break;
    }
    return "Failure(" + quoted_text(outcome.message) + ")";
}

std::string optional_index_form(std::optional<std::int32_t> index)
{
    if (!index) {
        return "None";
    }
    return "Some(" + integer_text(*index) + ")";
}

std::string fixed_two_decimals(double value)
{
    // The largest double has 309 digits before the point; with a sign, the point and two decimals
    // that makes 313 characters.
    std::array<char, 400> buffer{};
    auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    (void)error; // the buffer holds the longest double written with two decimals
    return std::string(buffer.data(), end);
}

std::string utf8_lossy(std::string_view bytes)
{
    if (utf8::is_valid(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    // Only a starting size: one replaced byte becomes three bytes of U+FFFD, so the result can
    // grow past it.
    out.reserve(bytes.size());
    for_each_character(bytes, [&out](char32_t, std::string_view encoded) { out += encoded; });
    return out;
}

std::string first_characters(std::string_view text, std::size_t count)
{
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken) {
        const std::size_t length = utf8::decode_at(text, pos).length;
        // An undecodable byte counts as one character, which keeps the loop moving. For "é1" and a
        // count of 1, pos ends at 2 and the whole "é" is kept.
        pos += length == 0 ? 1 : length;
    }
    return std::string(text.substr(0, pos));
}

} // namespace tellura::selftest
