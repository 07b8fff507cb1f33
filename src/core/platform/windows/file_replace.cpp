#include "core/platform/windows/file_replace.hpp"

#include <windows.h>

namespace tellura::platform::windows {
namespace {

// What Windows answers while another handle holds the file (or the file to move) open.
bool refused_by_a_holder(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

} // namespace

unsigned long replace_file(const std::filesystem::path& source, const std::filesystem::path& target,
                           const ReplaceRetry& retry)
{
    for (int attempts = 1;; ++attempts) {
        if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return ERROR_SUCCESS;
        }
        const DWORD error = ::GetLastError();
        if (!refused_by_a_holder(error) || !retry(attempts)) {
            return error;
        }
    }
}

bool wait_for_holders(int attempts)
{
    constexpr int kMaxAttempts = 10; // waits of 1 + 2 + ... + 256 ms between them
    if (attempts >= kMaxAttempts) {
        return false;
    }
    ::Sleep(1u << (attempts - 1));
    return true;
}

} // namespace tellura::platform::windows
