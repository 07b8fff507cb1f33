/*
 * Builds the data folder's path under roaming application data, once both per-user folders
 * resolve.
 */
#include "core/app_data/data_dir.hpp"

#include "core/platform/known_folders.hpp"

namespace tellura::app_data {

std::optional<ProjectDirectories> project_directories()
{
    // Tested for presence only; its path is not kept.
    if (!platform::known_folder(platform::KnownFolder::LocalAppData)) {
        return std::nullopt;
    }
    auto roaming = platform::known_folder(platform::KnownFolder::RoamingAppData);
    if (!roaming) {
        return std::nullopt;
    }
    return ProjectDirectories{*roaming / "Tellura" / "Tellura" / "data"};
}

} // namespace tellura::app_data
