#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace tellura::api {

// An id, year or month as it goes into a path or query: plain decimal, no zero-filling, "-" when negative.
inline std::string decimal(std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

} // namespace tellura::api
