#include "core/platform/regular_files.hpp"

#include "core/platform/capped_read.hpp"
#include "core/platform/windows/windows_text.hpp"

#include <windows.h>

namespace tellura::platform {
namespace {

std::string path_text(const std::filesystem::path& file)
{
    return windows::to_utf8(file.native()).value_or("?");
}

FileReadError error_for(std::string_view doing, const std::filesystem::path& file, DWORD error)
{
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return FileReadError{missing ? FileReadError::Kind::Missing : FileReadError::Kind::Failed,
                         std::string(doing) + " " + path_text(file) + ": " + windows::error_text(error)};
}

FileReadError not_regular(const std::filesystem::path& file)
{
    return FileReadError{FileReadError::Kind::NotRegular, path_text(file) + " is not a regular file"};
}

// Closes the handle when the read ends, however it ends.
struct Handle {
    HANDLE handle;
    ~Handle() { ::CloseHandle(handle); }
};

} // namespace

Result<std::string, FileReadError> read_regular_file(const std::filesystem::path& file,
                                                     std::uintmax_t max_bytes)
{
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return fail(not_regular(file));
    }
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open, and a busy pipe answers ERROR_PIPE_BUSY
    // rather than waiting. Other programs may go on reading, writing or renaming the file meanwhile.
    const HANDLE handle =
        ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return fail(error_for("open", file, ::GetLastError()));
    }
    const Handle guard{handle};
    // A console, a printer port, a pipe: only a file on a disk is read.
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return fail(not_regular(file));
    }
    const std::uintmax_t size = (std::uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (size > max_bytes) {
        return fail(too_large(path_text(file), max_bytes));
    }
    return read_capped(
        size, max_bytes, path_text(file),
        [handle](char* buffer, std::size_t count) -> std::optional<std::size_t> {
            DWORD got = 0;
            const DWORD wanted = count > MAXDWORD ? MAXDWORD : static_cast<DWORD>(count);
            if (!::ReadFile(handle, buffer, wanted, &got, nullptr)) {
                return std::nullopt;
            }
            return static_cast<std::size_t>(got);
        },
        [&file] { return error_for("read", file, ::GetLastError()); });
}

} // namespace tellura::platform
