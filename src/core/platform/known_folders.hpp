#pragma once

#include <filesystem>
#include <optional>

namespace tellura::platform {

enum class KnownFolder {
    RoamingAppData, // per-user data that may follow the user to another machine
    LocalAppData,   // per-user data that stays on this machine
};

// The folder's path, or none when the platform cannot tell it. Nothing is created.
std::optional<std::filesystem::path> known_folder(KnownFolder folder);

} // namespace tellura::platform
