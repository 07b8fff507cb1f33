/*
 * Settles on a dark or light look, then passes that look's default accent and a shared alternative
 * through derive_accent_color. The black or white on_accent_color follows the look alone, whatever
 * the system accent is.
 */
#include "core/style/palette_colors.hpp"

#include "core/style/accent_color.hpp"

namespace tellura::style {

PaletteColors palette_colors(ColorScheme reported, bool window_is_dark, std::optional<Rgba> system_accent)
{
    const bool dark = reported == ColorScheme::Dark || (reported == ColorScheme::None && window_is_dark);
    PaletteColors colors;
    colors.dark_color_scheme = dark;
    colors.accent_color =
        derive_accent_color(dark ? Rgba{0x60, 0xcd, 0xff} : Rgba{0x00, 0x5f, 0xb8}, system_accent);
    colors.accent_color_alt = derive_accent_color(Rgba{0x00, 0x78, 0xd4}, system_accent);
    colors.on_accent_color = dark ? Rgba{0x00, 0x00, 0x00} : Rgba{0xff, 0xff, 0xff};
    return colors;
}

} // namespace tellura::style
