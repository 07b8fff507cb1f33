#include "core/format/money.hpp"

#include "core/text/whitespace.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace tellura {

namespace {

constexpr std::string_view kEuroPrefix = "€ ";
constexpr std::string_view kEuroSign = "€";

std::string group_thousands(std::string_view digits)
{
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            out.push_back('.');
        }
        out.push_back(digits[i]);
    }
    return out;
}

void erase_all(std::string& text, std::string_view what)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

// How many digits the number written in `number` has after its decimal point once its exponent is applied:
// "12.345" has 3, "1.2345e2" has 2, "1e-3" has 3. Meant for a text that from_chars reads; anything it does
// not read is refused there anyway.
std::int64_t decimals_written(std::string_view number)
{
    const std::size_t exponent_at = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponent_at);
    const std::size_t point = mantissa.find('.');
    const auto fraction_digits =
        static_cast<std::int64_t>(point == std::string_view::npos ? 0 : mantissa.size() - point - 1);
    if (exponent_at == std::string_view::npos)
        return fraction_digits;
    std::string_view exponent_text = number.substr(exponent_at + 1);
    if (!exponent_text.empty() && exponent_text.front() == '+')
        exponent_text.remove_prefix(1);
    std::int64_t exponent = 0;
    const auto [end, ec] =
        std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
    if (ec == std::errc::result_out_of_range)
        // Far beyond any amount either way: no cents left, or nothing but decimals.
        return exponent_text.front() == '-' ? std::numeric_limits<std::int64_t>::max() : 0;
    if (ec != std::errc{})
        return fraction_digits;
    if (exponent <= std::numeric_limits<std::int64_t>::min() + fraction_digits)
        return std::numeric_limits<std::int64_t>::max();
    return fraction_digits - exponent;
}

} // namespace

std::string format_amount(double amount)
{
    if (!std::isfinite(amount)) {
        amount = 0.0;
    }
    // Fixed notation of the largest double is 309 digits; to_chars rounds the exact binary value, ties
    // to even, and never consults the locale.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(amount), std::chars_format::fixed, 2);
    const std::string_view fixed = ec == std::errc{} ? std::string_view(buffer, end) : "0.00";

    const std::size_t point = fixed.find('.');
    const std::string_view integer = fixed.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? "00" : fixed.substr(point + 1);

    std::string out(kEuroPrefix);
    out += group_thousands(integer);
    out += ',';
    out += decimals;
    return out;
}

std::string format_amount(std::optional<double> amount)
{
    return format_amount(amount.value_or(0.0));
}

std::optional<double> parse_amount_input(std::string_view text)
{
    std::string cleaned = remove_unicode_white_space(text);
    erase_all(cleaned, kEuroSign);
    if (cleaned.find(',') != std::string::npos) {
        erase_all(cleaned, ".");
        for (char& c : cleaned) {
            if (c == ',') {
                c = '.';
            }
        }
    }

    std::string_view number = cleaned;
    // from_chars takes a "-" but not a "+"; a typed "+5" is still a number.
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
            return std::nullopt;
        }
    }
    if (number.empty()) {
        return std::nullopt;
    }
    // Money has cents. "1.500" is fifteen hundred to a Dutch reader and 1.5 to the parser, "12,345.67" reads
    // as 12.34567: a text that says more than cents is refused instead of being stored as another amount.
    if (decimals_written(number) > 2) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace tellura
