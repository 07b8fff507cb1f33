/*
 * Saves a file by filling and flushing a temporary one in the same folder, closing it, then moving
 * it over the target, with retries while another handle holds either file. When the write or the
 * move fails, the temporary file is deleted before returning. Errors come back as text naming the
 * step, the path and the system's reason.
 */
#include "core/platform/private_files.hpp"

#include "core/platform/random_bytes.hpp"
#include "core/platform/windows/file_replace.hpp"
#include "core/platform/windows/windows_text.hpp"

#include <array>
#include <system_error>
#include <windows.h>

// The application-data folders already carry the user's own access rights, which new files and folders
// inherit; nothing needs narrowing here as it does on Linux.
namespace tellura::platform {
namespace {

std::string failure(std::string_view doing, const std::filesystem::path& path, DWORD error)
{
    std::string text(doing);
    text += " ";
    text += windows::to_utf8(path.native()).value_or("?");
    text += ": ";
    text += windows::error_text(error);
    return text;
}

std::wstring random_suffix()
{
    std::array<std::uint8_t, 8> bytes{};
    if (!fill_random_bytes(bytes)) {
        bytes.fill(0);
        // Without the random source the suffix comes from uptime and process id: byte i takes the
        // bits from 8 * i up, so 0x1234 becomes "3412" followed by twelve zeros.
        const auto ticks = ::GetTickCount64() ^ ::GetCurrentProcessId();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(ticks >> (8 * i));
        }
    }
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring text;
    for (const auto byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

} // namespace

Status<std::string> create_private_directories(const std::filesystem::path& dir)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        return fail("create folder " + windows::to_utf8(dir.native()).value_or("?") + ": " + error.message());
    }
    return Unit{};
}

void narrow_to_owner(const std::filesystem::path&) {}

Status<std::string> write_file_atomically(const std::filesystem::path& file, std::string_view bytes)
{
    // WriteFile takes a 32-bit length, so the cast below would cut a larger size short.
    if (bytes.size() > static_cast<std::size_t>(MAXDWORD)) {
        return fail(failure("write", file, ERROR_INVALID_PARAMETER));
    }
    const std::filesystem::path temporary =
        file.parent_path() / (L"." + file.filename().native() + L"." + random_suffix() + L".tmp");
    // CREATE_NEW refuses an existing name, so a repeated suffix ends in an error instead of
    // overwriting another save's file.
    HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return fail(failure("create temporary file", temporary, ::GetLastError()));
    }
    DWORD written = 0;
    const bool wrote =
        ::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size() && ::FlushFileBuffers(handle);
    // Taken before CloseHandle and DeleteFileW, which can change the last error.
    const DWORD write_error = ::GetLastError();
    ::CloseHandle(handle);
    if (!wrote) {
        ::DeleteFileW(temporary.c_str());
        return fail(failure("write", temporary, write_error));
    }
    // The handle was opened without sharing, so the move can succeed only once it is closed.
    if (const DWORD move_error = windows::replace_file(temporary, file, windows::wait_for_holders);
        move_error != ERROR_SUCCESS) {
        ::DeleteFileW(temporary.c_str());
        return fail(failure("replace", file, move_error));
    }
    return Unit{};
}

} // namespace tellura::platform
