#pragma once

#include <filesystem>
#include <optional>

namespace tellura::app_data {

// The per-user folders of the program. Only `data_dir` is used: the session and language files live there.
struct ProjectDirectories {
    std::filesystem::path data_dir;
};

// Computed afresh on every call (nothing is cached or created). None when either per-user application-data
// folder cannot be told: both must be known, although only the roaming one is used.
std::optional<ProjectDirectories> project_directories();

} // namespace tellura::app_data
