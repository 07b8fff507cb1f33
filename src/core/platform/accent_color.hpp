#pragma once

#include "core/format/color.hpp"

#include <optional>

namespace tellura::platform {

// The accent colour that the desktop reports for windows, with the alpha it reports; none where the desktop
// has no such colour (or cannot be asked). Read afresh on every call, so a changed setting shows.
std::optional<Rgba> desktop_accent_color();

} // namespace tellura::platform
