/*
 * Finds the per-user folders by the XDG rules, reading the environment afresh on each call and not
 * checking that the folder exists.
 */
#include "core/platform/known_folders.hpp"

#include "core/platform/environment.hpp"

namespace tellura::platform {
namespace {

// XDG base directories: a set, absolute variable wins; otherwise the default below $HOME.
std::optional<std::filesystem::path> xdg_folder(const char* variable, const char* below_home)
{
    if (auto value = environment_variable(variable); value && std::filesystem::path(*value).is_absolute()) {
        return std::filesystem::path(*value);
    }
    // Also reached when the variable is empty or relative: XDG_CACHE_HOME=cache with HOME=/home/a
    // gives /home/a/.cache.
    auto home = environment_variable("HOME");
    if (!home || !std::filesystem::path(*home).is_absolute()) {
        return std::nullopt;
    }
    return std::filesystem::path(*home) / below_home;
}

} // namespace

std::optional<std::filesystem::path> known_folder(KnownFolder folder)
{
    switch (folder) {
    case KnownFolder::RoamingAppData:
        return xdg_folder("XDG_DATA_HOME", ".local/share");
    case KnownFolder::LocalAppData:
        return xdg_folder("XDG_CACHE_HOME", ".cache");
    }
    return std::nullopt;
}

} // namespace tellura::platform
