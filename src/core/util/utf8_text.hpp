#pragma once

#include <cstddef>
#include <string_view>

namespace tellura::utf8 {

// One decoded character; `length` is 0 when the bytes at the position are not a well-formed sequence
// (overlong forms, surrogates and anything above U+10FFFF count as malformed).
struct DecodedChar {
    char32_t code_point = 0;
    std::size_t length = 0;
};

DecodedChar decode_at(std::string_view bytes, std::size_t pos);

// True when `bytes` is well-formed UTF-8.
bool is_valid(std::string_view bytes);

} // namespace tellura::utf8
