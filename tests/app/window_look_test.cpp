/*
 * Paints the window icon and samples single pixels of it, then applies the look to the application
 * and reads the icon and font back.
 */
#include "app/window/window_look.hpp"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <gtest/gtest.h>

using tellura::app::paint_window_icon;

TEST(WindowIcon, IsATealSquareWithAWhiteFigureAndARedCoin)
{
    const QImage icon = paint_window_icon(512);
    ASSERT_EQ(icon.size(), QSize(512, 512));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(icon.pixelColor(2, 2).alpha(), 0) << "rounded corners";
    // Colours are compared exactly, so the sampled points must lie inside flat areas, away from
    // smoothed edges.
    EXPECT_EQ(icon.pixelColor(40, 256), QColor(0x00, 0xb0, 0xb8));
    EXPECT_EQ(icon.pixelColor(256, 390), QColor(Qt::white)) << "the figure's body";
    EXPECT_EQ(icon.pixelColor(256, 50), QColor(0xff, 0x57, 0x57)) << "the coin above it";

    // For a look at it: TELLURA_ICON=/tmp/icon.png
    if (const QString path = qEnvironmentVariable("TELLURA_ICON"); !path.isEmpty())
        icon.save(path);
}

TEST(WindowLook, SetsTheIconAndTheDefaultFontFamily)
{
    tellura::app::apply_window_look();
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    // family() returns the requested name, so this passes even where the font is not installed.
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Inter"));
}
