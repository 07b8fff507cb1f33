/*
 * Decides whether a picture path can be appended to a request path without escaping. The same set
 * of checks runs twice, first on the text as given and then on its percent-decoded form, and the
 * path is accepted only when both pass. The checks work on bytes and keep no state, so the answer
 * depends on the path alone.
 */
#include "core/api/endpoints/receipt_picture_path.hpp"

#include "core/util/utf8_text.hpp"

#include <cstdint>
#include <string>

namespace tellura::api {
namespace {

int hex_value(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Servers decode percent escapes before they resolve a path, so "%2e%2e" must be judged as "..".
std::string percent_decoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the "%". A cut-off or malformed one, such as "%2"
        // at the end or "%zz", is copied through unchanged. "%2e" gives 2 * 16 + 14 = 46, the dot.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hex_value(text[i + 1]);
            const int low = hex_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

bool has_forbidden_byte(std::string_view text)
{
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20,
        // refusing every non-ASCII name. The cast prevents that.
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x20 || byte == 0x7F || c == ' ' || c == '?' || c == '#' || c == '\\') {
            return true;
        }
    }
    return false;
}

// Non-ASCII white space and C1 controls, which have no single-byte form.
bool has_forbidden_code_point(std::string_view text)
{
    static constexpr std::string_view kForbidden[] = {
        "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\xA8",
        "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
    };
    for (const auto sequence : kForbidden) {
        if (text.find(sequence) != std::string_view::npos) {
            return true;
        }
    }
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const auto next = static_cast<std::uint8_t>(text[i + 1]);
        if (lead == 0xC2 && next >= 0x80 && next <= 0x9F) {
            return true; // U+0080..U+009F
        }
        if (lead == 0xE2 && next == 0x80 && i + 2 < text.size()) {
            const auto last = static_cast<std::uint8_t>(text[i + 2]);
            if (last >= 0x80 && last <= 0x8A) {
                return true; // U+2000..U+200A
            }
        }
    }
    return false;
}

bool has_dot_dot_segment(std::string_view text)
{
    std::size_t start = 0;
    // Using <= lets an empty last segment be visited, and the step past the end then stops the
    // loop. Only whole segments count: "a/.." is refused, while "a..b" and "..." pass.
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (text.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool passes(std::string_view text)
{
    return utf8::is_valid(text) && !has_forbidden_byte(text) && !has_forbidden_code_point(text) &&
           !has_dot_dot_segment(text);
}

} // namespace

bool is_safe_receipt_picture_path(std::string_view path)
{
    if (path.empty()) {
        return false;
    }
    // Neither pass replaces the other. "%3F" is harmless as typed but decodes to "?", while a
    // stray raw byte followed by an escape can decode into valid UTF-8.
    return passes(path) && passes(percent_decoded(path));
}

} // namespace tellura::api
