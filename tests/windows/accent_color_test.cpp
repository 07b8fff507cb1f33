#include "core/platform/accent_color.hpp"
#include "core/style/palette_colors.hpp"

#include <gtest/gtest.h>

namespace tellura {
namespace {

// Wine's desktop composes no window frames, so it has no accent colour to report (nor has a Windows desktop
// without composition): the window keeps its own accent.
TEST(WindowsAccentColor, ADesktopWithoutOneLeavesTheWindowsOwnAccent)
{
    const std::optional<Rgba> accent = platform::desktop_accent_color();
    EXPECT_FALSE(accent.has_value());
    EXPECT_EQ(style::palette_colors(style::ColorScheme::None, false, accent),
              style::palette_colors(style::ColorScheme::None, false, std::nullopt));
}

} // namespace
} // namespace tellura
