// Every text input of the window, on every screen, page and dialog that has one, draws its selection in the
// colours of the window's style palette, so a desktop accent reaches them all alike.
#include "ui/quick_scene.hpp"
#include "window_fixture.hpp"

#include <QTest>
#include <functional>

namespace {

using tellura::Rgba;

void collect_text_inputs(QQuickItem* item, QList<QQuickItem*>& found)
{
    if (item->inherits("QQuickTextInput"))
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collect_text_inputs(child, found);
}

class SelectionColors : public WindowFixture {
protected:
    // Types a text into `input`, selects all of it and checks the drawn selection; the picture is kept under
    // TELLURA_SNAPSHOT_DIR.
    void expect_drawn_selection(QQuickWindow* window, QQuickItem* input, const QColor& selection)
    {
        input->setProperty("text", QStringLiteral("demo@tellura.test"));
        QMetaObject::invokeMethod(input, "selectAll");
        const QImage frame = tellura::ui::test::snapshot(window, QStringLiteral("sign_in_selected_text"));
        ASSERT_FALSE(frame.isNull()) << "no frame was drawn";
        // Just left of the text's start, inside the selection's fill.
        const QRectF start = input->property("cursorRectangle").toRectF();
        const QPointF probe = input->mapToScene(QPointF(1, start.top() + 2));
        EXPECT_TRUE(tellura::ui::test::channels_near(frame.pixelColor(probe.toPoint()), selection, 2))
            << frame.pixelColor(probe.toPoint()).name().toStdString();
        input->setProperty("text", QString());
    }
};

TEST_F(SelectionColors, EveryTextInputSelectsInThePalettesColours)
{
    // A desktop accent other than the palette's defaults, so no fixed colour can pass for it.
    main_window.style_palette()->set_accent_source([] { return Rgba{0xc4, 0x2b, 0x1c, 0xff}; });
    const QColor selection = main_window.style_palette()->accent_color_alt();
    const QColor selected_text = main_window.style_palette()->on_accent_color();
    ASSERT_EQ(selection, QColor(0xcf, 0x37, 0x27));

    QQuickWindow* window = load_window();
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    auto* session = main_window.session();
    auto* dialogs = main_window.savings_dialogs();
    struct Case {
        const char* name;
        std::function<void()> show;
        int inputs;
    };
    const Case cases[] = {
        {"sign-in", [&] { session->set_screen(QStringLiteral("login")); }, 2},
        {"two-factor", [&] { session->set_screen(QStringLiteral("twofactor")); }, 1},
        {"costs search",
         [&] {
             session->set_screen(QStringLiteral("dashboard"));
             session->set_page(QStringLiteral("kosten"));
         },
         1},
        {"income search", [&] { session->set_page(QStringLiteral("inkomsten")); }, 1},
        {"account forms", [&] { session->set_page(QStringLiteral("profiel")); }, 5},
        {"entry dialog",
         [&] {
             session->set_page(QStringLiteral("dashboard"));
             main_window.entry()->set_transaction_dialog_open(true);
         },
         3},
        {"new goal dialog",
         [&] {
             main_window.entry()->set_transaction_dialog_open(false);
             dialogs->set_savings_goal_dialog_open(true);
         },
         3},
        {"transfer dialog",
         [&] {
             dialogs->set_savings_goal_dialog_open(false);
             dialogs->set_savings_transfer_dialog_open(true);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        ASSERT_TRUE(tellura::ui::test::wait_for_frame(window)) << "no frame was drawn";
        QList<QQuickItem*> inputs;
        collect_text_inputs(window->contentItem(), inputs);
        EXPECT_EQ(inputs.size(), c.inputs);
        if (c.name == std::string("sign-in"))
            expect_drawn_selection(window, inputs.first(), selection);
        for (QQuickItem* input : inputs) {
            EXPECT_EQ(input->property("selectionColor").value<QColor>(), selection)
                << input->objectName().toStdString();
            EXPECT_EQ(input->property("selectedTextColor").value<QColor>(), selected_text)
                << input->objectName().toStdString();
        }
    }
}

} // namespace
