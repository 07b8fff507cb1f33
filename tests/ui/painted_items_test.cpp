// The C++ drawing items must draw the same with the software renderer as with a GPU, since that is where
// every test and every preview snapshot renders. These tests read back rendered pixels.
#include "ui/items/picture_item.hpp"
#include "ui/items/shadow_mask.hpp"
#include "ui/items/tinted_icon.hpp"
#include "ui/quick_scene.hpp"

#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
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

// The shadow drawn in slices looks like the whole blurred bitmap it stands for, at every size: shapes larger
// than their corners need (stretched), smaller ones along one or both axes (drawn as they are), no blur.
TEST(ShadowRect, SlicesLookLikeTheFullSizeShadow)
{
    struct Case {
        int width, height;
        qreal radius, blur, offset_y;
        const char* color;
    };
    const Case cases[] = {
        {420, 446, 18, 36, 10, "#1f000000"}, // the sign-in card
        {300, 200, 16, 24, 4, "#26000000"},  // a page card
        {352, 46, 12, 22, 4, "#5900b2b8"},   // a button's glow, low along y
        {24, 20, 4, 8, 1, "#80ff5757"},      // smaller than its corners both ways
        {120, 80, 10, 0, 0, "#40000000"},    // no blur: the sharp shape
        {200, 40, 20, 12, 2, "#33000000"},   // a pill
    };
    for (const Case& shape : cases) {
        const int margin = 80;
        QuickScene scene(QStringLiteral(R"(
            Item {
                width: %1; height: %2
                ShadowRect { x: %3; y: %3; width: %4; height: %5; radius: %6; blur: %7; offsetY: %8; color: "%9" }
            })")
                             .arg(shape.width + 2 * margin)
                             .arg(shape.height + 2 * margin)
                             .arg(margin)
                             .arg(shape.width)
                             .arg(shape.height)
                             .arg(shape.radius)
                             .arg(shape.blur)
                             .arg(shape.offset_y)
                             .arg(QLatin1String(shape.color)),
                         Qt::transparent);
        ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
        const QImage drawn = scene.render().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const qreal dpr = drawn.devicePixelRatio();

        QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        const QSize size_px(qCeil(shape.width * dpr), qCeil(shape.height * dpr));
        const QImage whole = colorize_mask(
            blurred_rounded_rect_mask(size_px, shape.radius * dpr, shape.blur * dpr), QColor(shape.color));
        const int pad = shadow_padding(shape.blur * dpr);
        QPainter(&expected).drawImage(qRound(margin * dpr) - pad,
                                      qRound((margin + shape.offset_y) * dpr) - pad, whole);

        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < drawn.width(); ++x) {
                worst =
                    std::max({worst, std::abs(qAlpha(a[x]) - qAlpha(b[x])), std::abs(qRed(a[x]) - qRed(b[x])),
                              std::abs(qGreen(a[x]) - qGreen(b[x])), std::abs(qBlue(a[x]) - qBlue(b[x]))});
            }
        }
        // Above a device pixel ratio of 1 the item grab scales the window's drawing, which blurs any bitmap a
        // little, one drawn whole as well.
        const bool scaled = scene.root()->window()->effectiveDevicePixelRatio() != dpr;
        EXPECT_LE(worst, scaled ? 3 : 1) << shape.width << "x" << shape.height << " blur " << shape.blur;
    }
}

// A hollow shadow leaves out its middle, which the opaque card above it hides: the picture is the same, and
// where no card covers it the middle is indeed gone while the rim stays.
TEST(ShadowRect, HollowLeavesOutOnlyWhatTheCardHides)
{
    const QString card = QStringLiteral(R"(
        Item {
            width: 400; height: 300
            ShadowRect { x: 50; y: 50; width: 300; height: 200; radius: 16; blur: %1; offsetY: %2
                         color: "#40000000"; hollow: %3 }
            Rectangle { visible: %4; x: 50; y: 50; width: 300; height: 200; radius: 16; color: "white"
                        border.width: 1; border.color: "#80e5e7eb" }
        })");
    struct Case {
        qreal blur, offset_y;
    };
    for (const Case shape : {Case{3, 1}, Case{12, 4}, Case{36, 10}}) {
        const auto render = [&](bool hollow, bool covered) {
            QuickScene scene(card.arg(shape.blur)
                                 .arg(shape.offset_y)
                                 .arg(QLatin1String(hollow ? "true" : "false"))
                                 .arg(QLatin1String(covered ? "true" : "false")));
            EXPECT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
            return scene.render();
        };
        EXPECT_EQ(render(true, true), render(false, true)) << "blur " << shape.blur;
        const QImage uncovered = render(true, false);
        EXPECT_EQ(rgba_at(uncovered, 200, 150), qRgb(255, 255, 255)) << "blur " << shape.blur;
        EXPECT_LT(qGray(rgba_at(uncovered, 200, 252 + shape.offset_y)), 255) << "blur " << shape.blur;
    }
}

// However large the card, its shadow is drawn from one small bitmap, shared by every card of that radius,
// blur and colour.
TEST(ShadowSlices, OneSmallBitmapForEveryLargeShape)
{
    const QColor shade(0, 0, 0, 38);
    const ShadowSlices card = shadow_slices(QSize(300, 200), 16, 24, shade);
    const ShadowSlices page = shadow_slices(QSize(4000, 3000), 16, 24, shade);
    ASSERT_FALSE(card.image.isNull());
    EXPECT_EQ(page.image.cacheKey(), card.image.cacheKey());
    EXPECT_LT(card.image.width(), 200);
    EXPECT_LT(card.image.height(), 200);
    EXPECT_NE(shadow_slices(QSize(300, 200), 16, 24, QColor(0, 0, 0, 39)).image.cacheKey(),
              card.image.cacheKey());
}

// A bitmap prepared ahead on a thread of its own is the one painted on demand, and is painted once: every
// later request, also one made while it is still on its way, gets that same bitmap.
TEST(ShadowSlices, PreparedAheadIsWhatIsPaintedOnDemand)
{
    const QColor shade(0x12, 0x34, 0x56, 41);
    const QSize size(420, 446);
    prepare_shadow_slices(size, 18, 36, shade);
    const ShadowSlices first = shadow_slices(size, 18, 36, shade);
    const ShadowSlices again = shadow_slices(QSize(421, 447), 18, 36, shade);
    ASSERT_FALSE(first.image.isNull());
    EXPECT_EQ(again.image.cacheKey(), first.image.cacheKey());

    const ShadowSlices on_demand = shadow_slices(size, 18, 36, QColor(0x12, 0x34, 0x56, 42));
    const QImage mask = blurred_rounded_rect_mask(
        QSize(std::min(size.width(), 2 * (first.corner.width() - shadow_padding(36)) + 1),
              std::min(size.height(), 2 * (first.corner.height() - shadow_padding(36)) + 1)),
        18, 36);
    EXPECT_EQ(first.image, colorize_mask(mask, shade));
    EXPECT_EQ(first.corner, on_demand.corner);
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

// The logo item draws exactly what an Image of the same picture, decoded at the same height, fitted and
// centred, draws.
TEST(LogoImage, DrawsWhatImageDraws)
{
    struct Case {
        int width, height, decoded_height;
    };
    // The sign-in card's logo, the sidebar's, and one fitted into a larger box (scaled up, centred both
    // ways).
    for (const Case box : {Case{352, 46, 46}, Case{108, 44, 44}, Case{200, 120, 46}}) {
        const QString sizes = QStringLiteral("width: %1; height: %2").arg(box.width).arg(box.height);
        const QString decoded = QStringLiteral("sourceSize.height: %1").arg(box.decoded_height);
        QuickScene image(QStringLiteral(R"(
            Item { %1
                Image { %1; source: "qrc:/qt/qml/Tellura/images/logo.png"; %2
                        fillMode: Image.PreserveAspectFit; smooth: true } })")
                             .arg(sizes, decoded));
        QuickScene logo(QStringLiteral(R"(
            Item { %1
                LogoImage { %1; source: "qrc:/qt/qml/Tellura/images/logo.png"; decodedHeight: %2 } })")
                            .arg(sizes)
                            .arg(box.decoded_height));
        ASSERT_TRUE(image.root() != nullptr && logo.root() != nullptr)
            << image.errors().toStdString() << logo.errors().toStdString();
        EXPECT_EQ(logo.render(), image.render()) << box.width << "x" << box.height;
    }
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
