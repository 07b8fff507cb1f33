// GradientRect follows the CSS angle convention; the screens mostly use 135 degrees, where the first stop
// sits in the top-left corner and the last one in the bottom-right corner.
#include "ui/quick_scene.hpp"

#include <gtest/gtest.h>

namespace tellura::ui::test {
namespace {

struct AngleCase {
    int angle;
    QPoint first_stop_at;
    QPoint last_stop_at;
};

class GradientAngles : public ::testing::TestWithParam<AngleCase> {};

TEST_P(GradientAngles, FirstAndLastStopLieWhereCssPutsThem)
{
    const AngleCase c = GetParam();
    QuickScene scene(QStringLiteral(R"(
        Item {
            width: 200; height: 100
            GradientRect {
                anchors.fill: parent; angle: %1; startColor: "#ff0000"; endColor: "#0000ff"
            }
        })")
                         .arg(c.angle));
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    const QImage image = scene.render();
    const QColor first = unpremultiplied(image, c.first_stop_at.x(), c.first_stop_at.y());
    const QColor last = unpremultiplied(image, c.last_stop_at.x(), c.last_stop_at.y());
    const QColor middle = unpremultiplied(image, 100, 50);
    EXPECT_GT(first.red(), 245);
    EXPECT_LT(first.blue(), 10);
    EXPECT_GT(last.blue(), 245);
    EXPECT_LT(last.red(), 10);
    EXPECT_NEAR(middle.red(), 128, 8);
    EXPECT_NEAR(middle.blue(), 128, 8);
}

INSTANTIATE_TEST_SUITE_P(Css, GradientAngles,
                         ::testing::Values(AngleCase{135, {0, 0}, {199, 99}},
                                           AngleCase{90, {0, 50}, {199, 50}},
                                           AngleCase{180, {100, 0}, {100, 99}},
                                           AngleCase{0, {100, 99}, {100, 0}},
                                           AngleCase{45, {0, 99}, {199, 0}}));

TEST(GradientRect, MiddleStop)
{
    QuickScene scene(QStringLiteral(R"(
        Item {
            width: 200; height: 20
            GradientRect {
                anchors.fill: parent; angle: 90
                startColor: "#ff0000"; middleColor: "#00ff00"; middlePosition: 0.5; endColor: "#0000ff"
            }
        })"));
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    const QImage image = scene.render();
    const QColor middle = unpremultiplied(image, 100, 10);
    EXPECT_GT(middle.green(), 245);
    EXPECT_LT(middle.red(), 10);
    EXPECT_GT(unpremultiplied(image, 0, 10).red(), 245);
    EXPECT_GT(unpremultiplied(image, 199, 10).blue(), 245);
}

TEST(GradientRect, RoundsItsCornersAndDrawsTheBorderInside)
{
    QuickScene scene(QStringLiteral(R"(
        Item {
            width: 100; height: 60
            GradientRect { anchors.fill: parent; radius: 20; borderWidth: 4; borderColor: "black" }
        })"));
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    const QImage image = scene.render();
    // Outside the rounded corner the white window shows; on the straight edges the border starts at the edge.
    EXPECT_EQ(rgba_at(image, 1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(rgba_at(image, 98, 58), qRgb(255, 255, 255));
    EXPECT_LT(qGray(rgba_at(image, 50, 1)), 30);
    EXPECT_LT(qGray(rgba_at(image, 1, 30)), 30);
    EXPECT_GT(qGray(rgba_at(image, 50, 5)), 100);
    // The default fill is the primary gradient, teal.
    const QColor fill = unpremultiplied(image, 50, 30);
    EXPECT_LT(fill.red(), 10);
    EXPECT_GT(fill.green(), 170);
    EXPECT_GT(fill.blue(), 175);
}

// A plain fill (no corners, no border) is painted by the renderer itself in the software adaptation the
// tests draw with: it keeps to its clipping parent, lets a translucent parent show through and lies below
// its siblings.
TEST(GradientRect, APlainFillKeepsToItsClipAndOpacity)
{
    QuickScene scene(QStringLiteral(R"(
        Item {
            width: 200; height: 100
            Item {
                x: 50; width: 100; height: 100; clip: true
                GradientRect {
                    x: -50; width: 200; height: 100; angle: 90; startColor: "#ff0000"; endColor: "#ff0000"
                }
                Rectangle { x: 40; y: 40; width: 20; height: 20; color: "#0000ff" }
            }
            Item {
                x: 160; width: 40; height: 100; opacity: 0.5
                GradientRect { anchors.fill: parent; startColor: "#000000"; endColor: "#000000" }
            }
        })"));
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    const QImage image = scene.render();
    // Left and right of the clip the white window shows.
    EXPECT_EQ(rgba_at(image, 10, 50), qRgb(255, 255, 255));
    EXPECT_EQ(rgba_at(image, 155, 50), qRgb(255, 255, 255));
    EXPECT_EQ(rgba_at(image, 60, 10), qRgb(255, 0, 0));
    EXPECT_EQ(rgba_at(image, 100, 50), qRgb(0, 0, 255));
    const QColor half = unpremultiplied(image, 180, 50);
    EXPECT_NEAR(half.red(), 128, 2);
    EXPECT_NEAR(half.green(), 128, 2);
}

} // namespace
} // namespace tellura::ui::test
