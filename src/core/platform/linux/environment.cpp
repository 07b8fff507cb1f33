/*
 * Reads one environment variable as checked UTF-8; the name is copied because getenv needs a
 * terminated string.
 */
#include "core/platform/environment.hpp"

#include "core/util/utf8_text.hpp"

#include <cstdlib>

namespace tellura::platform {

std::optional<std::string> environment_variable(std::string_view name)
{
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr || !utf8::is_valid(value)) {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace tellura::platform
