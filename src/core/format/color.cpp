/*
 * Turns a hexadecimal colour text into an opaque Rgba. The text is trimmed, stripped of each
 * leading "#", checked for length and cut into three pairs, and one bad pair rejects the whole
 * colour.
 */
#include "core/format/color.hpp"

#include "core/text/whitespace.hpp"

namespace tellura {

namespace {

std::optional<std::uint8_t> hex_digit(char c)
{
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint8_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

// A pair is two hex digits, or "+" and one digit (an explicit sign is a valid base-16 number too).
std::optional<std::uint8_t> hex_pair(char first, char second)
{
    const std::optional<std::uint8_t> low = hex_digit(second);
    if (!low) {
        return std::nullopt;
    }
    if (first == '+') {
        return low;
    }
    const std::optional<std::uint8_t> high = hex_digit(first);
    if (!high) {
        return std::nullopt;
    }
    // The largest pair gives 15 * 16 + 15 = 255, so the cast loses nothing; "b2" gives 11 * 16 + 2
    // = 178.
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

} // namespace

std::optional<Rgba> parse_hex_color(std::string_view text)
{
    std::string_view hex = trim_unicode_white_space(text);
    while (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    // This must come before the indexing below, which reads six bytes. Short "#abc" and
    // eight-digit forms with alpha are refused here.
    if (hex.size() != 6) {
        return std::nullopt;
    }
    const auto r = hex_pair(hex[0], hex[1]);
    const auto g = hex_pair(hex[2], hex[3]);
    const auto b = hex_pair(hex[4], hex[5]);
    if (!r || !g || !b) {
        return std::nullopt;
    }
    return Rgba{*r, *g, *b, 255};
}

} // namespace tellura
