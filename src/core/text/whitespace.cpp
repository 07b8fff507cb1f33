/*
 * Trims or removes Unicode white space in UTF-8, one decoded character at a time. Trimming works
 * inwards from both ends and returns a view into the caller's text, which must outlive it; removal
 * builds a new string. A decoded length of 0 counts as text: trimming stops there, and removal
 * keeps that byte and steps on by one.
 */
#include "core/text/whitespace.hpp"

#include "core/util/utf8_text.hpp"

#include <cstddef>

namespace tellura {

namespace {

using utf8::decode_at;
using Decoded = utf8::DecodedChar;

// Length of the white-space character that starts at pos, or 0.
std::size_t space_length_at(std::string_view text, std::size_t pos)
{
    const Decoded d = decode_at(text, pos);
    return d.length != 0 && is_unicode_white_space(d.code_point) ? d.length : 0;
}

// Length of the white-space character that ends at end (exclusive), or 0.
std::size_t space_length_before(std::string_view text, std::size_t end)
{
    // Tries starts 1 to 4 bytes back and accepts one whose character reaches exactly to `end`:
    // U+3000 (E3 80 80) matches at length 3.
    for (std::size_t length = 1; length <= 4 && length <= end; ++length) {
        const Decoded d = decode_at(text, end - length);
        if (d.length == length) {
            return is_unicode_white_space(d.code_point) ? length : 0;
        }
    }
    return 0;
}

} // namespace

bool is_unicode_white_space(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string_view trim_unicode_white_space(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t n = space_length_at(text, begin);
        if (n == 0) {
            break;
        }
        begin += n;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // View and end are both shifted by `begin`, so looking back cannot reach into the part
        // already trimmed.
        const std::size_t n = space_length_before(text.substr(begin), end - begin);
        if (n == 0) {
            break;
        }
        end -= n;
    }
    return text.substr(begin, end - begin);
}

std::string remove_unicode_white_space(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const Decoded d = decode_at(text, pos);
        const std::size_t length = d.length == 0 ? 1 : d.length;
        if (d.length == 0 || !is_unicode_white_space(d.code_point)) {
            out.append(text.substr(pos, length));
        }
        pos += length;
    }
    return out;
}

} // namespace tellura
