/*
 * Writes and reads plain decimal integers. Both parsers take off at most one leading sign and
 * leave the conversion to parse_digits, where empty, malformed or out-of-range text gives nothing.
 */
#include "core/format/decimal.hpp"

#include <charconv>
#include <system_error>

namespace tellura {

namespace {

template <typename T> std::optional<T> parse_digits(std::string_view digits, bool negative)
{
    // from_chars would accept a sign of its own here; only the one we stripped is allowed.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        return std::nullopt;
    }
    std::string text;
    // The minus goes back on before the conversion so that the lowest value fits: -2147483648
    // parses, while 2147483648 alone would overflow the signed type.
    if (negative) {
        text = "-";
    }
    text.append(digits);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: 4294967296 sets ec for the 32-bit unsigned type, while "7a" converts
    // the 7 without an error and stops short of the end.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string integer_text(std::int64_t value)
{
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::optional<std::uint32_t> parse_unsigned_decimal(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return parse_digits<std::uint32_t>(text, false);
}

std::optional<std::int32_t> parse_signed_decimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return parse_digits<std::int32_t>(text, negative);
}

} // namespace tellura
