#include "core/platform/accent_color.hpp"

namespace tellura::platform {

// The Linux desktops share no accent colour that a program could ask for; the window keeps its own.
std::optional<Rgba> desktop_accent_color()
{
    return std::nullopt;
}

} // namespace tellura::platform
