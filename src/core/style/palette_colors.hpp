#pragma once

#include "core/format/color.hpp"

#include <optional>

namespace tellura::style {

// The colour scheme a window reports; `None` when the platform tells nothing.
enum class ColorScheme { None, Dark, Light };

// The colours of the window's style palette, as they follow from what the platform reports.
struct PaletteColors {
    bool dark_color_scheme = false;
    Rgba accent_color;
    Rgba accent_color_alt;
    Rgba on_accent_color;
    friend bool operator==(const PaletteColors&, const PaletteColors&) = default;
};

// `window_is_dark` is the window's own look, which decides only while no scheme is reported.
PaletteColors palette_colors(ColorScheme reported, bool window_is_dark, std::optional<Rgba> system_accent);

} // namespace tellura::style
