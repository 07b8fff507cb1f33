#pragma once

#include "core/format/color.hpp"

#include <optional>

namespace tellura::style {

// The window's own accent `default_color` in the operating system's accent colour: when the system reports
// an accent with a non-zero alpha, the result keeps the lightness of the default and takes the chroma and
// hue of the system's accent (in OKLCh). Where that colour lies outside what a screen can show, its chroma
// is reduced until it fits, so lightness and hue survive. Without a system accent the default comes back
// unchanged. The result has the default's alpha.
Rgba derive_accent_color(Rgba default_color, std::optional<Rgba> system_accent);

} // namespace tellura::style
