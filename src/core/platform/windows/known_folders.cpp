#include "core/platform/known_folders.hpp"

#include <shlobj.h>
#include <windows.h>

namespace tellura::platform {

std::optional<std::filesystem::path> known_folder(KnownFolder folder)
{
    const KNOWNFOLDERID& id =
        folder == KnownFolder::RoamingAppData ? FOLDERID_RoamingAppData : FOLDERID_LocalAppData;
    PWSTR path = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(id, 0, nullptr, &path);
    // The buffer is ours to release whether or not the call succeeded.
    std::optional<std::filesystem::path> found;
    if (SUCCEEDED(result) && path != nullptr) {
        found = std::filesystem::path(path);
    }
    ::CoTaskMemFree(path);
    return found;
}

} // namespace tellura::platform
