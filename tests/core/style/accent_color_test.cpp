/*
 * Compares derived colours with literal hex values, first for derive_accent_color alone and then
 * through palette_colors, which picks defaults by colour scheme and applies the same derivation to
 * them. Each test runs a table of cases. The palette test leans on the first one, taking
 * derive_accent_color's result as an expected value.
 */
#include "core/style/accent_color.hpp"
#include "core/style/palette_colors.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>

namespace tellura {

// GoogleTest finds this by argument-dependent lookup when a colour comparison fails, which would
// not reach into the unnamed namespace below.
static void PrintTo(const Rgba& c, std::ostream* out)
{
    // The longest text, such as "#c42b1c/196", takes 11 characters and the terminator, so 16 bytes
    // are enough.
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x/%u", c.r, c.g, c.b, unsigned(c.a));
    *out << text;
}

namespace {

using style::ColorScheme;
using style::derive_accent_color;
using style::palette_colors;

constexpr Rgba hex(std::uint32_t rgb, std::uint8_t alpha = 255)
{
    // Each cast keeps only the low eight bits, so no masks are needed: 0x0078d4 >> 8 is 0x0078,
    // which gives g = 0x78.
    return Rgba{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
}

TEST(DeriveAccentColor, KeepsTheDefaultsLightnessWithTheSystemsChromaAndHue)
{
    struct Case {
        const char* name;
        Rgba default_color;
        std::optional<Rgba> system;
        Rgba expected;
    };
    // The system's alpha only decides whether its colour counts: 0xc4 gives the same result as
    // 255, while 0 gives the default. The result's alpha comes from the default.
    const Case cases[] = {
        {"no system accent", hex(0x0078d4), std::nullopt, hex(0x0078d4)},
        {"a transparent system accent counts as none", hex(0x0078d4), hex(0xc42b1c, 0), hex(0x0078d4)},
        {"the default itself as system accent", hex(0x0078d4), hex(0x0078d4), hex(0x0078d4)},
        {"a darker default, blue accent", hex(0x005fb8), hex(0x0078d4), hex(0x0062af)},
        {"red accent", hex(0x0078d4), hex(0xc42b1c), hex(0xcf3727)},
        {"a half transparent accent still counts", hex(0x0078d4), hex(0xc42b1c, 0xc4), hex(0xcf3727)},
        {"teal accent", hex(0x0078d4), hex(0x00b2b8), hex(0x00878c)},
        {"green accent on the light default", hex(0x60cdff), hex(0x107c10), hex(0x7ad974)},
        {"grey accent gives a grey", hex(0x0078d4), hex(0x808080), hex(0x777777)},
        // Too colourful for the screen at that lightness: the chroma gives way, lightness and hue stay.
        {"bright red on the light default", hex(0x60cdff), hex(0xff0000), hex(0xffa395)},
        {"red on the dark default", hex(0x005fb8), hex(0xc42b1c), hex(0xb41507)},
        {"the default's alpha is kept", hex(0x0078d4, 0x80), hex(0xc42b1c), hex(0xcf3727, 0x80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(derive_accent_color(c.default_color, c.system), c.expected);
    }
}

TEST(PaletteColors, TheReportedSchemeWinsAndTheWindowsOwnDecidesWithoutOne)
{
    struct Case {
        ColorScheme reported;
        bool window_is_dark;
        bool dark;
    };
    // In the last two rows the window contradicts the reported scheme, so the expected value can
    // only come from the report.
    const Case cases[] = {
        {ColorScheme::None, false, false},
        {ColorScheme::None, true, true},
        {ColorScheme::Light, true, false},
        {ColorScheme::Dark, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.reported) << " " << c.window_is_dark);
        // Without a system accent the defaults come through unchanged, so the literals below are
        // the defaults themselves.
        const auto colors = palette_colors(c.reported, c.window_is_dark, std::nullopt);
        EXPECT_EQ(colors.dark_color_scheme, c.dark);
        EXPECT_EQ(colors.accent_color, c.dark ? hex(0x60cdff) : hex(0x005fb8));
        EXPECT_EQ(colors.accent_color_alt, hex(0x0078d4));
        EXPECT_EQ(colors.on_accent_color, c.dark ? hex(0x000000) : hex(0xffffff));
    }

    // A system accent reaches both accents; the text on them stays black or white.
    const auto red = palette_colors(ColorScheme::Light, false, hex(0xc42b1c));
    // The two accents start from different defaults, so one system red gives two results: 0xb41507
    // from 0x005fb8 and 0xcf3727 from 0x0078d4.
    EXPECT_EQ(red.accent_color, derive_accent_color(hex(0x005fb8), hex(0xc42b1c)));
    EXPECT_EQ(red.accent_color_alt, hex(0xcf3727));
    EXPECT_EQ(red.on_accent_color, hex(0xffffff));
}

} // namespace
} // namespace tellura
