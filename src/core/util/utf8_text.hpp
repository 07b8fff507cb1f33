#pragma once

#include <string_view>

namespace tellura::utf8 {

// True when `bytes` is well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool is_valid(std::string_view bytes);

// `text` without Unicode white space (the White_Space property) at either end. `text` must be valid UTF-8.
std::string_view trim_white_space(std::string_view text);

} // namespace tellura::utf8
