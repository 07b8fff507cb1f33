#include "core/format/money.hpp"

#include "core/text/whitespace.hpp"

#include <charconv>
#include <cmath>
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
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace tellura
