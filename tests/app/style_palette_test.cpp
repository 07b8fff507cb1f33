// The window's style palette follows the desktop's accent and the application's palette by itself, and
// announces only real changes.
#include "app/support/app_fixture.hpp"
#include "app/window/main_window.hpp"
#include "app/window/style_palette.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using tellura::Rgba;

// The test changes the application's palette; the fixture puts it back.
using StylePalette = tellura::test::AppFixture;

TEST_F(StylePalette, FollowsTheDesktopAccentAndTheApplicationPalette)
{
    std::optional<Rgba> desktop_accent;
    tellura::app::MainWindow window(nullptr);
    tellura::app::StylePalette& palette = *window.style_palette();
    palette.set_accent_source([&] { return desktop_accent; });
    QSignalSpy changes(&palette, &tellura::app::StylePalette::changed);

    // No accent from the desktop and a light window: the palette's own colours.
    EXPECT_EQ(palette.color_scheme(), tellura::app::StylePalette::ColorScheme::None);
    EXPECT_FALSE(palette.dark_color_scheme());
    EXPECT_EQ(palette.accent_color(), QColor(0x00, 0x5f, 0xb8));
    EXPECT_EQ(palette.accent_color_alt(), QColor(0x00, 0x78, 0xd4));
    EXPECT_EQ(palette.on_accent_color(), QColor(Qt::white));

    // A new accent shows after the next theme change that reaches any window or the application.
    desktop_accent = Rgba{0xc4, 0x2b, 0x1c, 0xff};
    QObject some_window;
    QEvent theme_change(QEvent::ThemeChange);
    QCoreApplication::sendEvent(&some_window, &theme_change);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(palette.accent_color_alt(), QColor(0xcf, 0x37, 0x27));
    QCoreApplication::sendEvent(&some_window, &theme_change);
    EXPECT_EQ(changes.count(), 1) << "nothing changed, nothing announced";

    // A dark application palette makes the scheme dark while the desktop reports none.
    const QPalette light = QGuiApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    QGuiApplication::setPalette(dark);
    EXPECT_TRUE(palette.dark_color_scheme());
    EXPECT_EQ(palette.on_accent_color(), QColor(Qt::black));
    EXPECT_EQ(palette.accent_color(), QColor(0xff, 0xa3, 0x94))
        << "the red accent at the light default's lightness";
    QGuiApplication::setPalette(light);
    EXPECT_FALSE(palette.dark_color_scheme());
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
