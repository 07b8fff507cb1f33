// Renders the shared widgets in their states with the software renderer and checks what the pictures show.
// Set TELLURA_SNAPSHOT_DIR to keep the PNGs, for looking at them (scripts/snapshots.sh).
#include "ui/quick_scene.hpp"

#include <QDir>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace tellura::ui::test {
namespace {

// Adds just the saving of pictures; the pixel checks stand in the tests themselves, so a run that
// keeps no files checks the same things.
class WidgetSnapshots : public ::testing::Test {
protected:
    // An ASSERT here leaves only this function: the calling test is marked as failed but goes on
    // with its own checks.
    void save(const QImage& image, const QString& name)
    {
        // Comes before the folder is looked at, so an empty render fails the test also in a run
        // that keeps no pictures.
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        const QString folder = qEnvironmentVariable("TELLURA_SNAPSHOT_DIR");
        if (folder.isEmpty())
            return;
        // mkpath makes missing parent folders too and succeeds when the folder is already there,
        // so the tests can share one folder in either order.
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png")))) << name.toStdString();
    }
};

TEST_F(WidgetSnapshots, RowBadges)
{
    QuickScene scene(QStringLiteral(R"(
        Rectangle {
            width: 260; height: 176; color: "white"
            Column {
                x: 12; y: 12; spacing: 8
                RowBadge { text: "Maandelijks"; text_color: Theme.accent; background: Theme.withAlpha(Theme.accent, 0.1) }
                RowBadge { text: "Incasso"; text_color: Theme.income; background: Theme.withAlpha(Theme.income, 0.1) }
                RowBadge { text: "Eenmalig"; text_color: Theme.textSecondary; background: Theme.lightFill }
                RowBadge { objectName: "receipt"; text: "Bonnetje"; show_icon: true; icon: Theme.icon("receipt")
                           text_color: Theme.warning; background: Theme.withAlpha(Theme.warning, 0.12) }
                RowBadge { objectName: "empty"; show_icon: true; text_color: Theme.expense
                           background: Theme.withAlpha(Theme.expense, 0.1) }
                RowBadge { width: 160; text: "Bonnetje"; show_icon: true; icon: Theme.icon("receipt")
                           text_color: Theme.warning; background: Theme.withAlpha(Theme.warning, 0.12) }
            }
        })"));
    // The scene's own QML errors go into the message; without a root the lookups below would have
    // nothing to search.
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();
    const QImage image = scene.render();
    save(image, QStringLiteral("row_badges"));

    // The receipt badge's icon is drawn in amber on its pale amber pill.
    const QQuickItem* receipt = scene.find<QQuickItem>(QStringLiteral("receipt"));
    ASSERT_NE(receipt, nullptr);
    // The sampled square starts 7 to the right of and 4 below the badge's top left corner and
    // measures 10 by 10. Scene coordinates serve directly as pixel positions, which holds while
    // the picture has one pixel per unit.
    const QPointF origin = receipt->mapToScene(QPointF(7, 4));
    int amber = 0;
    for (int dy = 0; dy < 10; ++dy) {
        for (int dx = 0; dx < 10; ++dx) {
            const QColor pixel =
                unpremultiplied(image, static_cast<int>(origin.x()) + dx, static_cast<int>(origin.y()) + dy);
            // Counts pixels with red above 240, green from 191 to 224 and blue below 120. The pill
            // behind the icon is the same colour at 12 percent over white, so its blue is at least
            // 0.88 * 255, about 224, and the pill alone adds nothing to the count.
            amber +=
                pixel.red() > 240 && pixel.green() > 190 && pixel.green() < 225 && pixel.blue() < 120 ? 1 : 0;
        }
    }
    // At least 11 of the 100 pixels must match. The bound is low because an icon fills only part
    // of its square and its blended edges fall outside the colour range.
    EXPECT_GT(amber, 10);
    // A badge with show_icon set but neither text nor icon image still keeps a width of 27 instead
    // of collapsing.
    EXPECT_EQ(scene.find<QQuickItem>(QStringLiteral("empty"))->width(), 27);
}

TEST_F(WidgetSnapshots, EmptyStatePanelStates)
{
    // The six cards fit the scene exactly as spaced: 16 + 3 * 344 + 2 * 16 = 1080 of 1100 across,
    // and 16 + 2 * 282 + 16 = 596 of 620 down. Changing a card's size or the spacing means
    // checking these sums, or cards fall outside the picture. Each panel is named after its index
    // from 0, so the fifth is panel4.
    QuickScene scene(QStringLiteral(R"(
        Rectangle {
            width: 1100; height: 620; color: Theme.lightFill
            Grid {
                x: 16; y: 16; columns: 3; spacing: 16
                Repeater {
                    model: [
                        { icon: "search", bg: Theme.withAlpha(Theme.separator, 0.3), fg: Theme.textSecondary,
                          message: "Geen resultaten gevonden", hint: "Probeer een andere zoekterm" },
                        { icon: "piggy-bank-fill", bg: Theme.withAlpha(Theme.accent, 0.1), fg: Theme.accent,
                          message: "Nog geen spaardoelen", hint: "Maak je eerste spaardoel aan om te beginnen met sparen.",
                          action: "+ Nieuw spaardoel" },
                        { icon: "archive", bg: Theme.withAlpha(Theme.separator, 0.3), fg: Theme.textSecondary,
                          message: "Geen gearchiveerde kosten", archive: true },
                        { icon: "credit-card", bg: Theme.withAlpha(Theme.expense, 0.1), fg: Theme.expense,
                          message: "Nog geen kosten", action: "+ Eerste kost toevoegen", archive: true },
                        { icon: "receipt", bg: Theme.withAlpha(Theme.accent, 0.1), fg: Theme.accent,
                          message: "Nog geen bonnetjes", hint: "Tik op + om je eerste bonnetje te uploaden",
                          action: "+ Bonnetje uploaden", hovered: true },
                        { icon: "currency-euro", bg: Theme.withAlpha(Theme.income, 0.1), fg: Theme.income,
                          message: "Nog geen inkomsten" }
                    ]
                    delegate: Rectangle {
                        id: card
                        required property var modelData
                        required property int index
                        width: 344; height: 282; radius: 16; color: "white"
                        border.width: 1; border.color: Theme.cardBorder
                        EmptyStatePanel {
                            objectName: "panel" + card.index
                            anchors.fill: parent
                            icon: Theme.icon(card.modelData.icon)
                            icon_background: card.modelData.bg
                            icon_color: card.modelData.fg
                            message: card.modelData.message
                            hint_text: card.modelData.hint ?? ""
                            show_action: card.modelData.action !== undefined
                            action_text: card.modelData.action ?? ""
                            show_archive_hint: card.modelData.archive === true
                            archive_text_before: "Archiveer kosten via het"
                            archive_text_after: "icoon om ze hier te bewaren"
                        }
                    }
                }
            }
        })"));
    ASSERT_TRUE(scene.root() != nullptr) << scene.errors().toStdString();

    // Hover the fifth panel's button, so the picture shows the wider glow next to the resting one.
    QQuickItem* hovered = scene.find<QQuickItem>(QStringLiteral("panel4"));
    ASSERT_NE(hovered, nullptr);
    // The search starts at the panel and not at the scene's root, since several panels have a
    // child of this name.
    QQuickItem* button = find_item(hovered, QStringLiteral("actionButton"));
    ASSERT_NE(button, nullptr);
    QQuickWindow* window = button->window();
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseMove(window, centre);
    const QQuickItem* glow = find_item(button, QStringLiteral("glow"));
    ASSERT_NE(glow, nullptr);
    // The blur changes over time, so rendering straight after the mouse move could catch it
    // halfway. Waiting for exactly 22 works because an animation ends on its exact target value;
    // qWaitFor keeps events running meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return glow->property("blur").toReal() == 22; })) << "the glow widens";
    const QImage image = scene.render();
    save(image, QStringLiteral("empty_state_panels"));

    // The glow of the hovered button reaches further below it than the resting one of panel 2.
    QQuickItem* resting =
        find_item(scene.find<QQuickItem>(QStringLiteral("panel1")), QStringLiteral("actionButton"));
    ASSERT_NE(resting, nullptr);
    // Measures how dark the picture is 14 below the middle of a button's lower edge: a white pixel
    // gives 0, a grey of 245 gives 10. Larger therefore means more glow.
    auto glow_below = [&image](const QQuickItem* b) {
        const QPoint p = b->mapToScene(QPointF(b->width() / 2, b->height() + 14)).toPoint();
        return 255 - qGray(rgba_at(image, p.x(), p.y()));
    };
    // Both values come from the same picture and both cards are white, so the comparison needs no
    // fixed shade that a change of glow colour would upset.
    EXPECT_GT(glow_below(button), glow_below(resting));
    // The button's face is the accent gradient: teal beside its label.
    const QColor face = unpremultiplied(image, centre.x() + 110, centre.y() - 16);
    // Low red with high green and blue excludes both white, whose red is 255, and a grey, whose
    // three channels are equal.
    EXPECT_LT(face.red(), 40);
    EXPECT_GT(face.green(), 170);
    EXPECT_GT(face.blue(), 170);
}

} // namespace
} // namespace tellura::ui::test
