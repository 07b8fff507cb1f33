#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text conversions and error texts shared by the Windows platform files; not part of the platform interface.
// Kept free of <windows.h> so that it can be included anywhere.
namespace tellura::platform::windows {

// UTF-16 to UTF-8; none when `wide` is not valid UTF-16 (a lone surrogate).
std::optional<std::string> to_utf8(std::wstring_view wide);

// UTF-8 to UTF-16; none when `text` is not valid UTF-8.
std::optional<std::wstring> to_utf16(std::string_view text);

// The system's message for a Windows error code, followed by the code: "Access is denied. (os error 5)".
std::string error_text(unsigned long code);

} // namespace tellura::platform::windows
