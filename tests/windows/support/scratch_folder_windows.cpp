// The Windows part of the tests' folders and environment (core/support/scratch_folder.hpp).
#include "core/platform/windows/windows_text.hpp"
#include "core/support/scratch_folder.hpp"

#include <atomic>
#include <cstdlib>
#include <random>
#include <windows.h>

namespace tellura::test {
namespace {

namespace fs = std::filesystem;

std::wstring random_hex()
{
    static std::atomic<unsigned> counter{0};
    unsigned long long value =
        ::GetTickCount64() ^ (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32);
    try {
        std::random_device device;
        value ^= (static_cast<unsigned long long>(device()) << 32) | device();
    } catch (...) {
        // the clock, the process id and the counter keep names apart well enough
    }
    value += counter.fetch_add(1);
    wchar_t text[17];
    std::swprintf(text, 17, L"%016llx", value);
    return text;
}

// Opens (creating) a registry key. (Not a volatile one: the shell writes keys of its own below it.)
HKEY create_key(HKEY parent, const std::wstring& path)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                          &key, nullptr) != ERROR_SUCCESS) {
        std::abort();
    }
    return key;
}

// The value of a shell folder: the folder, created; or, for none, a folder that does not exist.
std::wstring shell_folder_value(const std::optional<fs::path>& folder)
{
    if (!folder) {
        return (fs::temp_directory_path() / (L"tellura-absent-" + random_hex())).native();
    }
    fs::create_directories(*folder);
    return folder->native();
}

constexpr wchar_t kOverrideRoot[] = L"Software\\Tellura tests";
constexpr wchar_t kShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

} // namespace

fs::path make_scratch_folder()
{
    for (;;) {
        const fs::path folder =
            fs::temp_directory_path() / (L"tellura-test-Zo\u00EB \u6771\u4EAC-" + random_hex());
        if (fs::create_directory(folder)) {
            return folder;
        }
    }
}

std::optional<std::string> environment_value(const std::string& name)
{
    const std::wstring wide_name = platform::windows::to_utf16(name).value();
    const DWORD size = ::GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
    if (size == 0) {
        return ::GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt : std::optional<std::string>("");
    }
    std::wstring value(size, L'\0');
    value.resize(::GetEnvironmentVariableW(wide_name.c_str(), value.data(), size));
    return platform::windows::to_utf8(value);
}

void set_environment_value(const std::string& name, const std::optional<std::string>& value)
{
    const std::wstring wide_value = value ? platform::windows::to_utf16(*value).value() : std::wstring();
    ::SetEnvironmentVariableW(platform::windows::to_utf16(name).value().c_str(),
                              value ? wide_value.c_str() : nullptr);
}

ScopedUserFolders::ScopedUserFolders(const fs::path& root)
    : ScopedUserFolders(root / "data", root / "cache")
{
}

// The shell reads where the user's folders are from the registry, below the current user's key; this
// process's view of that key is moved to a key of our own that names the folders given (RegOverridePredefKey,
// made for installers and tests). Nothing of the user's own settings changes.
ScopedUserFolders::ScopedUserFolders(const std::optional<fs::path>& roaming,
                                     const std::optional<fs::path>& local)
    : override_key_(std::wstring(kOverrideRoot) + L"\\" + random_hex())
{
    HKEY stand_in = create_key(HKEY_CURRENT_USER, override_key_);
    HKEY folders = create_key(stand_in, kShellFolders);
    for (const auto& [name, folder] : {std::pair{L"AppData", roaming}, std::pair{L"Local AppData", local}}) {
        const std::wstring value = shell_folder_value(folder);
        ::RegSetValueExW(folders, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    ::RegCloseKey(folders);
    // The key stays open while it stands in: Wine goes on using the handle given.
    if (::RegOverridePredefKey(HKEY_CURRENT_USER, stand_in) != ERROR_SUCCESS) {
        std::abort();
    }
    stand_in_ = stand_in;
}

ScopedUserFolders::~ScopedUserFolders()
{
    ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    ::RegCloseKey(static_cast<HKEY>(stand_in_));
    ::RegDeleteTreeW(HKEY_CURRENT_USER, override_key_.c_str());
}

} // namespace tellura::test
