#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tellura::platform {

// The variable's value as UTF-8, or none when it is unset or its value is not valid text.
// A variable set to an empty text gives an empty text.
std::optional<std::string> environment_variable(std::string_view name);

} // namespace tellura::platform
