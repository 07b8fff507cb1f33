// The C++ drawing items must draw the same with the software renderer as with a GPU, since that is where
// every test and every preview snapshot renders. These tests read back rendered pixels.
#include "ui/items/picture_item.hpp"
#include "ui/items/shadow_mask.hpp"
#include "ui/items/tinted_icon.hpp"
#include "ui/quick_scene.hpp"

#include <QPainter>
#include <gtest/gtest.h>

namespace tellura::ui::test {
namespace {

int max_channel_distance(const QColor& a, const QColor& b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

TEST(TintedIcon, PaintsEveryCoveredPixelInTheTintAndLeavesTheRestTransparent)
{
    QuickScene scene(QStringLiteral(R"(
        Item {
            width: 64; height: 64
            TintedIcon { objectName: "icon"; x: 0; y: 0; width: 64; height: 64; name: "house-fill"; color: "#ff5757" }
        })"),
                     Qt::transparent);
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    ASSERT_TRUE(scene.find<TintedIcon>(QStringLiteral("icon"))->valid());

    const QImage image = scene.render();
    int covered = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QColor pixel = unpremultiplied(image, x, y);
            if (pixel.alpha() < 128) {
                continue;
            }
            ++covered;
            EXPECT_LE(max_channel_distance(pixel, QColor(0xff, 0x57, 0x57)), 3) << x << "," << y;
        }
    }
    // The house covers a good part of its box, and its corners stay empty.
    EXPECT_GT(covered, 64 * 64 / 4);
    EXPECT_EQ(qAlpha(rgba_at(image, 0, 63)), 0);
    EXPECT_EQ(qAlpha(rgba_at(image, 63, 0)), 0);
}

TEST(TintedIcon, AcceptsTheClassFormAndRefusesPathsOutsideTheBundle)
{
    EXPECT_EQ(TintedIcon::bundledIconPath(QStringLiteral("bi bi-receipt")),
              QStringLiteral(":/qt/qml/Tellura/icons/receipt.svg"));
    EXPECT_EQ(TintedIcon::bundledIconPath(QStringLiteral("bi-archive")),
              QStringLiteral(":/qt/qml/Tellura/icons/archive.svg"));
    EXPECT_TRUE(TintedIcon::bundledIconPath(QStringLiteral("../Main")).isEmpty());
    EXPECT_TRUE(TintedIcon::bundledIconPath(QStringLiteral("icons/receipt")).isEmpty());
    EXPECT_TRUE(TintedIcon::bundledIconPath(QString()).isEmpty());
}

TEST(TintedIcon, EveryIconTheScreensNameIsBundled)
{
    const char* names[] = {"receipt",
                           "piggy-bank-fill",
                           "house-fill",
                           "calendar3",
                           "box-arrow-right",
                           "wallet2",
                           "person-circle",
                           "graph-up-arrow",
                           "clock-history",
                           "calendar-range",
                           "arrow-up-right-circle-fill",
                           "arrow-down-left-circle-fill",
                           "arrow-repeat",
                           "archive",
                           "search",
                           "credit-card",
                           "currency-euro",
                           "globe",
                           "hourglass-split",
                           "arrow-up-circle-fill",
                           "arrow-down-circle-fill",
                           "clock",
                           "check-circle",
                           "trophy-fill",
                           "exclamation-triangle-fill"};
    for (const char* name : names) {
        QSvgRenderer renderer(TintedIcon::bundledIconPath(QString::fromLatin1(name)));
        EXPECT_TRUE(renderer.isValid()) << name;
        EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 16, 16)) << name;
    }
}

TEST(ShadowRect, DrawsASoftEdgeOutsideTheRectangleShiftedByTheOffset)
{
    QuickScene scene(QStringLiteral(R"(
        Item {
            width: 200; height: 200
            ShadowRect { x: 50; y: 50; width: 100; height: 60; radius: 12; color: "black"; blur: 12; offsetY: 4 }
        })"));
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    const QImage image = scene.render();

    // Below the bottom edge (y 110) the shadow reaches further than above the top edge (y 50).
    const int below = qGray(rgba_at(image, 100, 116));
    const int above = qGray(rgba_at(image, 100, 44));
    EXPECT_LT(below, 250);
    EXPECT_LT(below, above);
    EXPECT_LT(qGray(rgba_at(image, 44, 80)), 255);
    EXPECT_LT(qGray(rgba_at(image, 156, 80)), 255);
    // Inside the shape it is solid, and far from it nothing is drawn.
    EXPECT_LT(qGray(rgba_at(image, 100, 80)), 5);
    EXPECT_EQ(rgba_at(image, 5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(rgba_at(image, 195, 195), qRgb(255, 255, 255));
}

TEST(ShadowMask, HalfCoverageAtTheEdgeAndNothingAtThePaddingBorder)
{
    const QImage mask = blurred_rounded_rect_mask(QSize(200, 100), 0, 20);
    const int pad = shadow_padding(20);
    ASSERT_EQ(mask.size(), QSize(200 + 2 * pad, 100 + 2 * pad));
    auto alpha = [&mask](int x, int y) { return static_cast<int>(mask.constScanLine(y)[x]); };

    const int mid_y = pad + 50;
    EXPECT_EQ(alpha(pad + 100, mid_y), 255);
    // A Gaussian edge crosses the shape's outline at half strength...
    EXPECT_NEAR(alpha(pad, mid_y), 128, 10);
    EXPECT_NEAR(alpha(pad + 199, mid_y), 128, 10);
    // ...and is symmetric about it (pixel pad - 10 lies as far outside as pad + 9 lies inside). A blur
    // radius of 20 is a standard deviation of 10: 9.5 px outside the Gaussian has 17 % left.
    EXPECT_NEAR(alpha(pad - 10, mid_y), 255 - alpha(pad + 9, mid_y), 3);
    EXPECT_NEAR(alpha(pad - 10, mid_y), 44, 5);
    EXPECT_LE(alpha(0, mid_y), 2);
    EXPECT_LE(alpha(0, 0), 1);
}

TEST(ShadowMask, ZeroBlurIsTheSharpShape)
{
    const QImage mask = blurred_rounded_rect_mask(QSize(10, 10), 0, 0);
    ASSERT_EQ(mask.size(), QSize(10, 10));
    EXPECT_EQ(mask.constScanLine(0)[0], 255);
    EXPECT_TRUE(blurred_rounded_rect_mask(QSize(0, 10), 0, 4).isNull());
}

QImage three_stripes()
{
    QImage picture(90, 30, QImage::Format_ARGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 30, 30, Qt::green);
    painter.fillRect(30, 0, 30, 30, Qt::red);
    painter.fillRect(60, 0, 30, 30, Qt::blue);
    return picture;
}

TEST(PictureItem, CircularClipLeavesTheCornersTransparentAndCoverCropsTheMiddle)
{
    QuickScene scene(QStringLiteral(R"(
        Item {
            width: 40; height: 40
            PictureItem { objectName: "picture"; width: 40; height: 40; circular: true }
        })"),
                     Qt::transparent);
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    scene.find<PictureItem>(QStringLiteral("picture"))->setImage(three_stripes());
    const QImage image = scene.render();

    for (const QPoint corner : {QPoint(1, 1), QPoint(38, 1), QPoint(1, 38), QPoint(38, 38)}) {
        EXPECT_EQ(qAlpha(rgba_at(image, corner.x(), corner.y())), 0) << corner.x() << "," << corner.y();
    }
    // Covering a square with a 3:1 picture keeps its middle third: red from edge to edge.
    for (const QPoint inside : {QPoint(20, 20), QPoint(2, 20), QPoint(37, 20)}) {
        const QColor pixel = unpremultiplied(image, inside.x(), inside.y());
        EXPECT_GT(pixel.alpha(), 200) << inside.x();
        EXPECT_LE(max_channel_distance(pixel, Qt::red), 8) << inside.x();
    }
}

TEST(PictureItem, RoundedCornersAndContainFit)
{
    QuickScene scene(QStringLiteral(R"(
        Item {
            width: 90; height: 90
            PictureItem { objectName: "picture"; width: 90; height: 90; radius: 20; fillMode: PictureItem.Contain }
        })"),
                     Qt::transparent);
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    scene.find<PictureItem>(QStringLiteral("picture"))->setImage(three_stripes());
    const QImage image = scene.render();

    // The whole picture shows, 90 × 30 in the middle band; above and below it nothing.
    EXPECT_LE(max_channel_distance(unpremultiplied(image, 15, 45), Qt::green), 8);
    EXPECT_LE(max_channel_distance(unpremultiplied(image, 45, 45), Qt::red), 8);
    EXPECT_LE(max_channel_distance(unpremultiplied(image, 75, 45), Qt::blue), 8);
    EXPECT_EQ(qAlpha(rgba_at(image, 45, 10)), 0);
    EXPECT_EQ(qAlpha(rgba_at(image, 45, 80)), 0);
    EXPECT_GT(qAlpha(rgba_at(image, 1, 45)), 200);
}

TEST(PictureItem, NullImageDrawsNothing)
{
    QuickScene scene(QStringLiteral(R"(
        Item { width: 20; height: 20; PictureItem { width: 20; height: 20; circular: true } })"),
                     Qt::transparent);
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    const QImage image = scene.render();
    EXPECT_EQ(qAlpha(rgba_at(image, 10, 10)), 0);
}

} // namespace
} // namespace tellura::ui::test
