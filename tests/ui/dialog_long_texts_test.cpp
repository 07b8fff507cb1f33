// The three dialogs in the real window with a very long heading and message: the card keeps its size and
// both of its buttons stay whole and clickable at its bottom, while the heading and the message give up
// lines (the heading cut with an ellipsis, the message scrolling). Set TELLURA_SNAPSHOT_DIR to keep the
// pictures.
#include "ui/quick_scene.hpp"
#include "window_fixture.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

using tellura::app::MainWindow;

namespace {

// Words of ordinary length up to exactly `length` characters.
QString long_text(const QString& words, int length)
{
    QString text;
    // Whole copies of the words are added until the text is long enough, then the surplus is cut.
    // The heading's 53 characters become 318 after six copies and are cut to 300. The words must
    // not be empty, or the loop would not end.
    while (text.size() < length)
        text += words;
    return text.left(length);
}

// One row per dialog for the test's loop. The lambdas capture nothing, so they convert to plain
// function pointers and must take all they need from their arguments.
struct DialogCase {
    const char* name;
    const char* slot;
    // Opens the dialog with the message; the heading is given below.
    void (*open)(MainWindow&, const QString& heading, const QString& message);
    bool (*is_open)(MainWindow&);
    // The heading is the dialog's own text: the test writes it into the dialog.
    bool fixed_heading;
    // The expected size is the same at both window sizes, so a card that shrinks with the window
    // fails the test.
    QSizeF card_size;
};

const DialogCase dialog_cases[] = {
    {"entry",
     "transaction_dialog_slot",
     [](MainWindow& w, const QString&, const QString& message) {
         w.entry()->set_entry_message(message);
         w.entry()->set_transaction_dialog_open(true);
     },
     [](MainWindow& w) { return w.entry()->transaction_dialog_open(); },
     true,
     {460, 560}},
    {"goal",
     "savings_goal_dialog_slot",
     [](MainWindow& w, const QString&, const QString& message) {
         w.savings_dialogs()->set_savings_goal_message(message);
         w.savings_dialogs()->set_savings_goal_dialog_open(true);
     },
     [](MainWindow& w) { return w.savings_dialogs()->savings_goal_dialog_open(); },
     true,
     {440, 416}},
    {"transfer",
     "savings_transfer_dialog_slot",
     [](MainWindow& w, const QString& heading, const QString& message) {
         // The heading is "Inleggen in " and the goal's name.
         w.savings_dialogs()->set_transfer_goal_name(heading.mid(12));
         // The 12 characters dropped above are exactly "Inleggen in ", with which the test's
         // heading starts. The dialog has to put them back in front of the name, or the later
         // comparison with the whole heading fails.
         w.savings_dialogs()->set_transfer_is_deposit(true);
         w.savings_dialogs()->set_savings_transfer_message(message);
         w.savings_dialogs()->set_savings_transfer_dialog_open(true);
     },
     [](MainWindow& w) { return w.savings_dialogs()->savings_transfer_dialog_open(); },
     false,
     {400, 270}},
};

class DialogLongTexts : public WindowFixture {
protected:
    QQuickItem* find(QQuickItem* below, const char* name) const
    {
        // A missing parent gives null, so a lookup can be chained on another one's result.
        return below ? tellura::ui::test::find_item(below, QString::fromLatin1(name)) : nullptr;
    }

    void click_centre(QQuickWindow* window, const QQuickItem* it)
    {
        // The mouse event needs window coordinates, so the centre is mapped from the item's own.
        const QPointF centre = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        EXPECT_TRUE(tellura::ui::test::wait_for_frame(window)) << "no frame was drawn";
    }

    // The text of the tool tip that shows in the window, or an empty text.
    static QString shown_tool_tip(QQuickItem* below)
    {
        for (QQuickItem* child : below->childItems()) {
            // The tool tip is not an item itself but the QObject parent of the item that shows it,
            // so parent() is asked here and not parentItem().
            if (child->isVisible() && child->parent() && child->parent()->inherits("QQuickToolTip"))
                return child->parent()->property("text").toString();
            // An empty result from a branch counts as not found, and the search goes on with the
            // next child.
            if (const QString text = shown_tool_tip(child); !text.isEmpty())
                return text;
        }
        return {};
    }

    void save_picture(QQuickWindow* window, const QString& name)
    {
        EXPECT_FALSE(tellura::ui::test::snapshot(window, name).isNull()) << "no frame was drawn";
    }
};

TEST_F(DialogLongTexts, TheCardKeepsItsSizeAndBothButtonsStayWholeAndClickable)
{
    // The three handlers share one counter, so the test compares it with its value just before a
    // click and not with a fixed total.
    int submits = 0;
    main_window.on_save_transaction([&] { ++submits; });
    main_window.on_save_savings_goal([&] { ++submits; });
    main_window.on_submit_savings_transfer([&] { ++submits; });
    const QString heading =
        long_text(QStringLiteral("Inleggen in vakantie naar de kust met het hele gezin "), 300);
    const QString message = long_text(
        QStringLiteral("De dienst gaf een lange foutmelding terug over het verzoek dat mislukte. "), 500);

    QQuickWindow* window = load_window();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The window is loaded once and serves all six rounds, two sizes by three dialogs. Each round
    // ends by cancelling its dialog, so the next one starts with it closed.
    for (const QSize size : {QSize(1200, 800), QSize(940, 600)}) {
        window->resize(size);
        for (const DialogCase& c : dialog_cases) {
            SCOPED_TRACE(::testing::Message() << c.name << " at " << size.width() << "x" << size.height());
            c.open(main_window, heading, message);
            QQuickItem* dialog = slot_item(c.slot);
            ASSERT_NE(dialog, nullptr);
            if (c.fixed_heading)
                dialog->setProperty("heading_text", heading);
            // Positions and the cut heading are settled only once the window has polished and
            // drawn, so nothing is measured before this frame.
            ASSERT_TRUE(tellura::ui::test::wait_for_frame(window)) << "no frame was drawn";

            QQuickItem* card = find(dialog, "card");
            ASSERT_NE(card, nullptr);
            const QSizeF card_size = card->size();
            EXPECT_EQ(card_size, c.card_size);
            const QRectF card_rect(QPointF(0, 0), card_size);
            EXPECT_EQ(find(dialog, "heading")->property("text").toString(), heading);
            EXPECT_TRUE(find(dialog, "heading")->property("truncated").toBool())
                << "the heading gives up lines";
            QQuickItem* message_area = find(dialog, "messageArea");
            EXPECT_NE(message_area, nullptr);
            // Checked without ASSERT, so that the buttons are still tested when the area is
            // missing.
            if (message_area) {
                EXPECT_GT(message_area->property("contentHeight").toReal(), message_area->height());
                const QPointF over = message_area->mapToScene({20, message_area->height() / 2});
                // A vertical angle delta of -120 is one wheel notch down, which raises contentY.
                QWheelEvent wheel(over, window->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QGuiApplication::sendEvent(window, &wheel);
                // The scrolling may be animated, so the position is polled rather than read at
                // once.
                EXPECT_TRUE(QTest::qWaitFor([&] { return message_area->property("contentY").toReal() > 0; }))
                    << "the rest of the message scrolls into view";
            }
            for (const char* button : {"cancelButton", "primaryButton"}) {
                QQuickItem* it = find(dialog, button);
                ASSERT_NE(it, nullptr) << button;
                const QRectF in_card = it->mapRectToItem(card, QRectF(0, 0, it->width(), it->height()));
                EXPECT_TRUE(card_rect.contains(in_card))
                    << button << " at " << in_card.x() << "," << in_card.y() << " in the card";
                // The row's top is tied to the card's height: 560 - 26 - 46 gives 488 for the
                // entry dialog, 344 for the goal and 198 for the transfer.
                EXPECT_NEAR(card_size.height() - 26 - 46,
                            find(dialog, "buttonRow")->mapToItem(card, {0, 0}).y(), 0.5);
            }
            if (size.width() == 1200) {
                QQuickItem* heading_item = find(dialog, "heading");
                QTest::mouseMove(window, heading_item->mapToScene({40, 10}).toPoint());
                EXPECT_TRUE(QTest::qWaitFor([&] { return shown_tool_tip(window->contentItem()) == heading; }))
                    << "the whole heading shows as a tool tip";
                save_picture(
                    window, QStringLiteral("dialog_long_texts_%1_tool_tip").arg(QString::fromLatin1(c.name)));
                // Moves the pointer off the heading, so that it does not hover there during the
                // next picture and the clicks.
                QTest::mouseMove(window, QPoint(2, 2));
            }
            save_picture(window, QStringLiteral("dialog_long_texts_%1_%2x%3")
                                     .arg(QString::fromLatin1(c.name))
                                     .arg(size.width())
                                     .arg(size.height()));

            const int before = submits;
            // The test's handlers only count and leave the dialog open, so the cancel button can
            // still be clicked afterwards.
            click_centre(window, find(dialog, "primaryButton"));
            EXPECT_EQ(submits, before + 1) << "the primary button takes the click";
            click_centre(window, find(dialog, "cancelButton"));
            EXPECT_FALSE(c.is_open(main_window)) << "\"Annuleren\" takes the click";
        }
    }
}

} // namespace
