/*
 * Converts text between UTF-16 and UTF-8 with the Win32 calls and turns a system error code into a
 * UTF-8 line. Both conversions take two passes, the first asking for the size and the second
 * filling a string of that size, and give none rather than a repaired text. error_text builds on
 * to_utf8, so a message that fails to convert still leaves the code.
 */
#include "core/platform/windows/windows_text.hpp"

#include <climits>
#include <string>
#include <windows.h>

namespace tellura::platform::windows {

std::optional<std::string> to_utf8(std::wstring_view wide)
{
    // The Win32 call fails on a length of 0, so empty text is answered here and not taken for
    // invalid input.
    if (wide.empty()) {
        return std::string();
    }
    // The call takes its length as an int, which the cast below could not hold beyond INT_MAX.
    if (wide.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    const int wide_size = static_cast<int>(wide.size());
    // With an explicit length the view needs no terminator and the size counts none: the single
    // unit U+00E9 gives 2.
    const int size = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wide_size, nullptr, 0,
                                           nullptr, nullptr);
    if (size <= 0) {
        return std::nullopt;
    }
    std::string out(static_cast<std::size_t>(size), '\0');
    if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wide_size, out.data(), size,
                              nullptr, nullptr) != size) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::wstring> to_utf16(std::string_view text)
{
    if (text.empty()) {
        return std::wstring();
    }
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    const int text_size = static_cast<int>(text.size());
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), text_size, nullptr, 0);
    if (size <= 0) {
        return std::nullopt;
    }
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), text_size, out.data(), size) !=
        size) {
        return std::nullopt;
    }
    return out;
}

std::string error_text(unsigned long code)
{
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring message = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
    if (buffer != nullptr) {
        ::LocalFree(buffer);
    }
    // System messages usually end in a line break, which would part the message from the code
    // appended below.
    while (!message.empty() &&
           (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ')) {
        message.pop_back();
    }
    std::string text = to_utf8(message).value_or(std::string());
    if (!text.empty()) {
        text += ' ';
    }
    text += "(os error " + std::to_string(code) + ")";
    return text;
}

} // namespace tellura::platform::windows
