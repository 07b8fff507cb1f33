/*
 * Turns status codes into text without using the locale.
 */
#include "core/api/status_text.hpp"

#include <charconv>

namespace tellura::api {

std::string status_number(int status)
{
    // The longest 32-bit value, "-2147483648", takes 11 characters, so the conversion fits.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, status).ptr;
    return std::string(digits, end);
}

std::string http_status_message(int status)
{
    return "HTTP " + status_number(status);
}

} // namespace tellura::api
