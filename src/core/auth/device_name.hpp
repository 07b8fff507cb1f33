#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tellura::auth {

// What the service lists this installation as among the user's devices: the computer's name, or
// "Windows-pc" when there is none, followed by " (Tellura Desktop)", at most 64 code points.
std::string device_name();

// The same for a given computer name (absent: the fallback); split out so the rule can be tested
// without touching the process environment.
std::string device_name_for(const std::optional<std::string>& computer_name);

// The first `limit` code points of `text` (valid UTF-8), never ending inside a character.
std::string_view first_code_points(std::string_view text, std::size_t limit);

} // namespace tellura::auth
