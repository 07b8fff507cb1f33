/*
 * Validates and trims UTF-8 with one strict decoder that works on a shared position. Success moves
 * the position past the character; failure leaves it in place, so a caller that carries on must
 * advance it itself. is_valid stops at the first failure, while trim_white_space makes a single
 * forward pass and notes where the text to keep begins and ends.
 */
#include "core/util/utf8_text.hpp"

#include <cstddef>
#include <cstdint>

namespace tellura::utf8 {
namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the code point at `pos` and advances `pos` past it; kInvalid for a malformed sequence.
char32_t decode_at(std::string_view bytes, std::size_t& pos)
{
    // Needs pos < bytes.size(), which both callers' loops ensure.
    const auto lead = static_cast<std::uint8_t>(bytes[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        // 80 to BF can only continue a character, C0 and C1 would start overlong forms, and F5
        // upwards would pass U+10FFFF.
        return kInvalid;
    }
    if (bytes.size() - pos < length) {
        return kInvalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto cont = static_cast<std::uint8_t>(bytes[pos + i]);
        if ((cont & 0xC0) != 0x80) {
            return kInvalid;
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    // `min` catches overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kInvalid;
    }
    pos += length;
    return cp;
}

bool is_white_space(char32_t cp)
{
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

} // namespace

bool is_valid(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (decode_at(bytes, pos) == kInvalid) {
            return false;
        }
    }
    return true;
}

std::string_view trim_white_space(std::string_view text)
{
    // `begin` at text.size() means nothing to keep was found yet. If that lasts, `end` is still 0
    // and the result is empty.
    std::size_t begin = text.size();
    std::size_t end = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = decode_at(text, pos);
        if (cp == kInvalid) {
            ++pos; // not expected for valid input; keep going byte by byte
        }
        if (cp == kInvalid || !is_white_space(cp)) {
            if (begin == text.size()) {
                begin = start;
            }
            end = pos;
        }
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view{};
}

} // namespace tellura::utf8
