#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tellura {

// Locale-independent integer text and parsing; the user's locale must never change a number we show or read.
std::string integer_text(std::int64_t value);

// A whole text of ASCII digits with an optional leading "+"; nothing on anything else or on overflow.
std::optional<std::uint32_t> parse_unsigned_decimal(std::string_view text);
// The same with an optional leading "+" or "-".
std::optional<std::int32_t> parse_signed_decimal(std::string_view text);

} // namespace tellura
