#include "core/platform/environment.hpp"

#include "core/platform/windows/windows_text.hpp"

#include <windows.h>

namespace tellura::platform {

std::optional<std::string> environment_variable(std::string_view name)
{
    const auto wide_name = windows::to_utf16(name);
    if (!wide_name) {
        return std::nullopt;
    }
    std::wstring value(64, L'\0');
    for (;;) {
        ::SetLastError(ERROR_SUCCESS);
        const DWORD length =
            ::GetEnvironmentVariableW(wide_name->c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) {
            // Zero is both "unset" and "set to an empty text"; only the error code tells them apart.
            if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
                return std::nullopt;
            }
            return std::string();
        }
        if (length < value.size()) {
            value.resize(length);
            return windows::to_utf8(value);
        }
        value.resize(length); // too small: `length` counts the terminating null
    }
}

} // namespace tellura::platform
