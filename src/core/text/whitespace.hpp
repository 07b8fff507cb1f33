#pragma once

#include <string>
#include <string_view>

namespace tellura {

// Unicode White_Space, so that a no-break space typed or pasted by the user is treated like a plain one.
bool is_unicode_white_space(char32_t code_point);

// Both take UTF-8; bytes that do not form a valid sequence are kept as they are.
std::string_view trim_unicode_white_space(std::string_view text);
std::string remove_unicode_white_space(std::string_view text);

} // namespace tellura
