// The savings page and its two dialogs with a real MainWindow: which children stand there for which data,
// the texts and colours they take from the window's properties, and the callbacks and property writes that
// each button makes. Set TELLURA_SNAPSHOT_DIR to keep the rendered pictures.
#include "hosted_page_scene.hpp"

#include <QTest>
#include <tuple>
#include <vector>

using tellura::app::SavingsGoalRowData;

namespace {

// What the router gives each savings dialog: the form and where its primary button's request goes.
const char* const goal_dialog_inputs = "form: MainWindow.savings_dialogs\n"
                                       "onSubmit_requested: MainWindow.save_savings_goal()";
// It differs from the goal form's text only in the callback, so the test's counter for
// on_submit_savings_transfer is reached only if the dialog was shown with this one.
const char* const transfer_dialog_inputs = "form: MainWindow.savings_dialogs\n"
                                           "onSubmit_requested: MainWindow.submit_savings_transfer()";

// Copies the arguments into a row as they are. The texts, the fraction and the two flags are not
// derived from one another, so the caller has to keep them consistent: 1.250,00 of 2.000,00 goes
// with "63%" and 0.625.
SavingsGoalRowData goal(qint64 id, const char* name, const char* current, const char* target,
                        const char* percent, const char* deadline, float progress, bool completed,
                        bool overdue)
{
    SavingsGoalRowData row;
    row.goal_id = id;
    row.name_text = QString::fromUtf8(name);
    row.current_text = QString::fromUtf8(current);
    row.target_text = QString::fromUtf8(target);
    row.percent_text = QString::fromUtf8(percent);
    row.deadline_text = QString::fromUtf8(deadline);
    row.progress = progress;
    row.is_completed = completed;
    row.is_overdue = overdue;
    // Only completion picks the accent, so an overdue row keeps the teal of a running one. The
    // green and teal here are the same values the card test expects for the icon and the
    // percentage.
    row.accent_color = completed ? QColor(0x10, 0xb9, 0x81) : QColor(0x00, 0xb2, 0xb8);
    return row;
}

// One row per status, in this order: running, completed, overdue. The ids 7, 12 and 31 differ from
// the positions 0, 1 and 2, so a callback that passes a position instead of an id shows up. The
// completed row has an empty deadline text, and its card is expected to have no deadline line.
QList<SavingsGoalRowData> three_goals()
{
    return {
        goal(7, "Vakantie naar Portugal", "€ 1.250,00", "€ 2.000,00", "63%", "31-07-2027", 0.625f, false,
             false),
        goal(12, "Noodfonds", "€ 5.400,00", "€ 5.000,00", "100%", "", 1.0f, true, true),
        goal(31, "Nieuwe fiets", "€ 120,00", "€ 900,00", "13%", "01-03-2026", 0.1333f, false, true),
    };
}

QString text_of(const QQuickItem* it)
{
    return it ? it->property("text").toString() : QStringLiteral("<none>");
}
// Unlike text_of this dereferences the item at once, so a caller has to know that the child
// exists. The deadline colour is therefore read only for rows that have a deadline line.
QColor colour(const QQuickItem* it, const char* name)
{
    return it->property(name).value<QColor>();
}
// The border of a QML Rectangle is an object of its own, so its colour takes two reads: first the
// border object, then the colour on that object. The item must be one that has a border.
QColor border_colour(const QQuickItem* it)
{
    return it->property("border").value<QObject*>()->property("color").value<QColor>();
}

// The tests write state and callbacks on the window, show the page or a dialog, then look up
// children by object name. Lookups in a shown dialog also start from `page`.
class SavingsPageTest : public HostedPageScene {
protected:
    tellura::app::SavingsState& savings() { return *main_window.savings(); }
    tellura::app::SavingsDialogsState& dialogs() { return *main_window.savings_dialogs(); }

    // Searches the page anew at each call, so a test that changes the goals must call it again and
    // not rely on a list taken before the change.
    QList<QQuickItem*> cards() { return items_named(page, QStringLiteral("goalCard")); }
};

TEST_F(SavingsPageTest, WithoutGoalsShowsTheDefaultsAndTheEmptyStateWhoseButtonOpensTheForm)
{
    int opened = 0;
    main_window.on_open_new_savings_goal([&] { ++opened; });
    ASSERT_TRUE(show_page(QStringLiteral("SavingsPage"), 1180));

    EXPECT_EQ(text_of(item("title")), QStringLiteral("Sparen"));
    // No setter has run in this test, so these texts are the window's own starting values.
    EXPECT_EQ(text_of(item("value", item("totalSavedCard"))), QStringLiteral("€ 0,00"));
    EXPECT_EQ(text_of(item("value", item("activeGoalsCard"))), QStringLiteral("0"));
    EXPECT_EQ(text_of(item("value", item("completedGoalsCard"))), QStringLiteral("0"));
    EXPECT_EQ(text_of(item("caption", item("completedGoalsCard"))), QStringLiteral("VOLTOOIDE DOELEN"));
    // The search covers the whole row of totals, so it holds for all three cards at once.
    EXPECT_EQ(item("detail", item("totalsRow")), nullptr);
    EXPECT_TRUE(cards().isEmpty());

    // The three cards share 1180 less two gaps of 16 (each from its preferred width, by equal shares).
    const qreal widths = item("totalSavedCard")->width() + item("activeGoalsCard")->width() +
                         item("completedGoalsCard")->width();
    EXPECT_NEAR(widths, 1180.0 - 32, 0.01);
    // Together with the sum above, this proves that the row ends exactly at the page's right edge
    // and not short of it or past it.
    EXPECT_NEAR(item("completedGoalsCard")->x() + item("completedGoalsCard")->width(), 1180.0, 0.01);
    QQuickItem* button = item("newGoalButton");
    // The left edge lies at 990, which leaves 190 up to the page's right edge.
    EXPECT_DOUBLE_EQ(in_page(button).x(), 1180.0 - 190);
    EXPECT_DOUBLE_EQ(button->height(), 46.0);

    QQuickItem* empty = item("SavingsEmptyState");
    ASSERT_NE(empty, nullptr);
    EXPECT_DOUBLE_EQ(empty->width(), 1180.0);
    const QQuickItem* caption = item("listCaption");
    // The empty state starts 16 below the caption, the same gap that the first goal card gets in
    // the next test.
    EXPECT_DOUBLE_EQ(in_page(empty).y(), in_page(caption).y() + caption->height() + 16);
    EXPECT_EQ(text_of(item("message", empty)), QStringLiteral("Nog geen spaardoelen"));
    ASSERT_NE(item("EmptyStateHint", empty), nullptr);
    snapshot(QStringLiteral("savings_page_empty"));

    // Two different buttons share one callback, so one click on each has to bring the counter to
    // 2.
    click_centre(item("actionButton", empty));
    click_centre(button);
    EXPECT_EQ(opened, 2);
}

TEST_F(SavingsPageTest, OneCardPerGoalInModelOrderWithTheLookOfItsStatus)
{
    // The totals are ready-made texts, set apart from the rows. They agree with three_goals():
    // 1.250 + 5.400 + 120 = 6.770, with the overdue goal counted among the two active ones.
    savings().set_savings_total_text(QStringLiteral("€ 6.770,00"));
    savings().set_active_goals_count_text(QStringLiteral("2"));
    savings().set_completed_goals_count_text(QStringLiteral("1"));
    savings().set_savings_goals(three_goals());
    ASSERT_TRUE(show_page(QStringLiteral("SavingsPage"), 1000, 1100));

    const QList<QQuickItem*> list = cards();
    // Stops the test here if the number is wrong, since the loop below indexes the list.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(item("SavingsEmptyState"), nullptr);
    EXPECT_EQ(text_of(item("value", item("totalSavedCard"))), QStringLiteral("€ 6.770,00"));

    const QColor green(0x10, 0xb9, 0x81), red(0xff, 0x57, 0x57), grey(0x6f, 0x76, 0x7e),
        teal(0x00, 0xb2, 0xb8);
    // name, badge, deadline line, border colour (alpha 127), saved amount colour, deadline colour
    struct Expected {
        const char* name;
        bool badge;
        bool deadline;
        QColor border;
        QColor saved;
        QColor deadline_colour;
    };
    // The border turns green for a completed goal and red for an overdue one, and is light grey
    // otherwise. The deadline colour of the completed row is never compared, because that card has
    // no deadline line.
    const Expected expected[] = {
        {"Vakantie naar Portugal", false, true, QColor(0xe5, 0xe7, 0xeb, 127), QColor(0x1a, 0x1d, 0x1f),
         grey},
        {"Noodfonds", true, false, QColor(0x10, 0xb9, 0x81, 127), green, grey},
        {"Nieuwe fiets", false, true, QColor(0xff, 0x57, 0x57, 127), QColor(0x1a, 0x1d, 0x1f), red},
    };
    // Starting from the caption's bottom lets the first card pass through the same check of a 16
    // gap as the cards after it.
    qreal previous_bottom = in_page(item("listCaption")).y() + item("listCaption")->height();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        QQuickItem* card = list[i];
        EXPECT_DOUBLE_EQ(card->width(), 1000.0);
        EXPECT_DOUBLE_EQ(in_page(card).y(), previous_bottom + 16);
        previous_bottom = in_page(card).y() + card->height();
        EXPECT_EQ(text_of(item("name", card)), QString::fromUtf8(expected[i].name));
        EXPECT_EQ(item("completedBadge", card) != nullptr, expected[i].badge);
        EXPECT_EQ(item("deadlineLine", card) != nullptr, expected[i].deadline);
        // QColor keeps 16 bits per channel and compares all of them, while rgba() reduces each to
        // 8, so a finer difference in the half-transparent alpha does not count.
        EXPECT_EQ(border_colour(item("card", card)).rgba(), expected[i].border.rgba())
            << border_colour(item("card", card)).name(QColor::HexArgb).toStdString();
        // Only completion colours the saved amount; the overdue card keeps the dark text although
        // its border and deadline are red.
        EXPECT_EQ(colour(item("currentAmount", card), "color"), expected[i].saved);
        if (expected[i].deadline) {
            EXPECT_EQ(colour(item("deadlineText", card), "color"), expected[i].deadline_colour);
        }
        // The badge flag stands for completion here, so the overdue goal is expected in teal like
        // the running one.
        EXPECT_EQ(colour(item("percent", card), "color"), expected[i].badge ? green : teal);
        EXPECT_EQ(colour(item("icon", card), "color"), expected[i].badge ? green : teal);
    }
    // The fill is the row's fraction of the 968 wide track, once its animation has run.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::abs(item("progressFill", list[0])->width() - 0.625 * 968) < 0.01 &&
               std::abs(item("progressFill", list[1])->width() - 968) < 0.01;
    })) << "the fills ease to their fractions";
    // The wait only reports yes or no; checking again prints the width that was reached. For the
    // first goal that should be 0.625 * 968 = 605.
    EXPECT_NEAR(item("progressFill", list[0])->width(), 0.625 * 968, 0.01);
    EXPECT_NEAR(item("progressFill", list[1])->width(), 968, 0.01);
    EXPECT_DOUBLE_EQ(item("withdrawButton", list[0])->width(), 120.0);
    EXPECT_DOUBLE_EQ(item("buttonRow", list[0])->height(), 40.0);
    snapshot(QStringLiteral("savings_page_goals"));

    // An emptied list brings the empty state back.
    savings().set_savings_goals({});
    settle();
    // Searches again because `list` still holds the items of the removed goals, which must not be
    // used any more.
    EXPECT_TRUE(cards().isEmpty());
    EXPECT_NE(item("SavingsEmptyState"), nullptr);
}

TEST_F(SavingsPageTest, CardButtonsRaiseTheWindowCallbacksWithTheirOwnRow)
{
    std::vector<std::tuple<QString, qint64, bool>> transfers;
    std::vector<qint64> deleted;
    main_window.on_open_savings_transfer(
        [&](QString name, qint64 id, bool deposit) { transfers.emplace_back(name, id, deposit); });
    main_window.on_delete_savings_goal([&](qint64 id) { deleted.push_back(id); });
    savings().set_savings_goals(three_goals());
    ASSERT_TRUE(show_page(QStringLiteral("SavingsPage"), 1000, 1100));
    const QList<QQuickItem*> list = cards();
    ASSERT_EQ(list.size(), 3);

    // Each button is clicked on a different card, so a handler bound to a fixed row or to the
    // wrong button gives a wrong name, id or direction below.
    click_centre(item("depositButton", list[1]));
    click_centre(item("withdrawButton", list[2]));
    click_centre(item("deleteButton", list[0]));
    ASSERT_EQ(transfers.size(), 2u);
    EXPECT_EQ(transfers[0], std::make_tuple(QStringLiteral("Noodfonds"), qint64(12), true));
    EXPECT_EQ(transfers[1], std::make_tuple(QStringLiteral("Nieuwe fiets"), qint64(31), false));
    // A single click is enough: the callback comes straight from the button, with no question in
    // between.
    EXPECT_EQ(deleted, std::vector<qint64>{7});
}

TEST_F(SavingsPageTest, LanguageSwitchTranslatesAndUpperCasesTheCaptions)
{
    ASSERT_TRUE(show_page(QStringLiteral("SavingsPage"), 1180));
    // The page is already on screen when the language changes, so its texts must follow without
    // being built again.
    select_language(2); // German
    EXPECT_EQ(text_of(item("caption", item("totalSavedCard"))), QStringLiteral("INSGESAMT GESPART"));
    EXPECT_EQ(text_of(item("label", item("newGoalButton"))), QStringLiteral("+ Neues Sparziel"));
}

TEST_F(SavingsPageTest, GoalDialogEditsTheFormAndLeavesCheckingToTheCore)
{
    // The callback only counts. Nothing behind it checks the form, so messages and the busy state
    // later on are set by the test in the core's place.
    int saves = 0;
    main_window.on_save_savings_goal([&] { ++saves; });
    dialogs().set_savings_goal_dialog_open(true);
    ASSERT_TRUE(show_dialog(QStringLiteral("SavingsGoalDialog"), goal_dialog_inputs));

    QQuickItem* card = item("card");
    EXPECT_EQ(card->size(), QSizeF(440, 416));
    // The dialog area is 900 by 748, which puts the centred card at (230, 166).
    EXPECT_EQ(card->position(), QPointF((900 - 440) / 2, (748 - 416) / 2));
    // One placeholder for each of the three empty fields. The count depends on the form's texts
    // being empty when the dialog opens.
    EXPECT_EQ(items_named(page, QStringLiteral("placeholder")).size(), 3);
    EXPECT_EQ(item("message"), nullptr);
    // The button row sits at the bottom of the content, whatever the cells above it take.
    EXPECT_DOUBLE_EQ(item("buttonRow")->mapToItem(card, QPointF(0, 0)).y(), 416.0 - 26 - 46);
    EXPECT_EQ(text_of(item("label", item("primaryButton"))), QStringLiteral("Opslaan"));

    // Typing writes the window property on every key and hides only that field's placeholder.
    click_centre(item("nameField"));
    type_text(QStringLiteral("Auto"));
    EXPECT_EQ(dialogs().goal_name(), QStringLiteral("Auto"));
    EXPECT_EQ(item("placeholder", item("nameField")), nullptr);
    EXPECT_NE(item("placeholder", item("targetField")), nullptr);
    // Return in a field must not submit; only the primary button raises the callback.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(saves, 0);

    click_centre(item("primaryButton"));
    // The target and deadline are still empty, yet the request goes out: the dialog does not hold
    // back an incomplete form.
    EXPECT_EQ(saves, 1);
    dialogs().set_savings_goal_message(QStringLiteral("Vul een geldig doelbedrag in."));
    settle();
    ASSERT_NE(item("message"), nullptr);
    EXPECT_EQ(text_of(item("message")), QStringLiteral("Vul een geldig doelbedrag in."));
    EXPECT_GT(in_page(item("message")).y(), in_page(item("deadlineField")).y() + 42);
    snapshot(QStringLiteral("savings_goal_dialog_message"));

    // Busy: faded, inert buttons and disabled grey fields.
    dialogs().set_savings_goal_message(QString());
    dialogs().set_savings_goal_saving(true);
    settle();
    EXPECT_EQ(text_of(item("label", item("primaryButton"))), QStringLiteral("Opslaan…"));
    EXPECT_DOUBLE_EQ(item("primaryButton")->opacity(), 0.55);
    EXPECT_DOUBLE_EQ(item("cancelButton")->opacity(), 0.55);
    EXPECT_FALSE(item("input", item("targetField"))->isEnabled());
    EXPECT_EQ(colour(item("targetField"), "color"), QColor(0xf1, 0xf5, 0xf9));
    snapshot(QStringLiteral("savings_goal_dialog_busy"));
    click_centre(item("primaryButton"));
    click_centre(item("cancelButton"));
    // The count is still the one from before the busy state, and the open dialog shows that cancel
    // was ignored as well.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(dialogs().savings_goal_dialog_open());

    // A click on the card keeps it; one on the dimmed area closes it even while saving.
    click(card, 200, 400);
    EXPECT_TRUE(dialogs().savings_goal_dialog_open());
    // In the card's own coordinates, so with the card at (230, 166) this lands on (210, 146),
    // outside it. The saving flag is still set at this point.
    click(card, -20, -20);
    EXPECT_FALSE(dialogs().savings_goal_dialog_open());
}

TEST_F(SavingsPageTest, TransferDialogNamesTheGoalAndDirectionAndSubmits)
{
    int submits = 0;
    main_window.on_submit_savings_transfer([&] { ++submits; });
    // Long enough to need a second line, which the check of the heading's height relies on.
    dialogs().set_transfer_goal_name(QStringLiteral("Vakantie naar Portugal en Spanje in de zomer van 2027"));
    dialogs().set_transfer_is_deposit(true);
    dialogs().set_savings_transfer_dialog_open(true);
    ASSERT_TRUE(show_dialog(QStringLiteral("SavingsTransferDialog"), transfer_dialog_inputs));

    QQuickItem* card = item("card");
    EXPECT_EQ(card->size(), QSizeF(400, 270));
    EXPECT_EQ(text_of(item("heading")),
              QStringLiteral("Inleggen in Vakantie naar Portugal en Spanje in de zomer van 2027"));
    EXPECT_GT(item("heading")->height(), 30.0); // wrapped onto a second line within 348
    EXPECT_EQ(text_of(item("label", item("primaryButton"))), QStringLiteral("Inleggen"));
    EXPECT_EQ(text_of(item("placeholder")), QStringLiteral("50"));
    snapshot(QStringLiteral("savings_transfer_dialog_deposit"));

    click_centre(item("amountField"));
    type_text(QStringLiteral("25,50"));
    // The property gets the text as typed, decimal comma included; the dialog does not turn it
    // into a number.
    EXPECT_EQ(dialogs().transfer_amount_text(), QStringLiteral("25,50"));
    click_centre(item("primaryButton"));
    EXPECT_EQ(submits, 1);

    // Direction and name change while the dialog stays open, so heading and button label must
    // follow the properties and not keep what they had at opening.
    dialogs().set_transfer_is_deposit(false);
    dialogs().set_transfer_goal_name(QStringLiteral("Noodfonds"));
    dialogs().set_savings_transfer_message(QStringLiteral("Vul een geldig bedrag in."));
    settle();
    EXPECT_EQ(text_of(item("heading")), QStringLiteral("Opnemen van Noodfonds"));
    EXPECT_EQ(text_of(item("label", item("primaryButton"))), QStringLiteral("Opnemen"));
    EXPECT_EQ(text_of(item("message")), QStringLiteral("Vul een geldig bedrag in."));
    snapshot(QStringLiteral("savings_transfer_dialog_withdraw_message"));

    dialogs().set_savings_transfer_busy(true);
    settle();
    // The busy label takes the place of the direction's own label, whichever direction is set.
    EXPECT_EQ(text_of(item("label", item("primaryButton"))), QStringLiteral("Bezig…"));
    click_centre(item("primaryButton"));
    EXPECT_EQ(submits, 1);

    // Busy is cleared before cancel is tried, as the goal dialog's test shows cancel to be inert
    // during a save.
    dialogs().set_savings_transfer_busy(false);
    settle();
    click_centre(item("cancelButton"));
    EXPECT_FALSE(dialogs().savings_transfer_dialog_open());
}

} // namespace

namespace {

TEST_F(SavingsPageTest, CardButtonsShowHoverAndALongNameNeverPushesTheHeaderOut)
{
    QList<SavingsGoalRowData> rows = three_goals();
    // Eight repeats make a name of 288 characters. Row 1 is the completed goal, so its header also
    // has to fit the badge.
    rows[1].name_text = QString(QStringLiteral("Noodfonds voor onverwachte uitgaven ")).repeated(8);
    savings().set_savings_goals(rows);
    ASSERT_TRUE(show_page(QStringLiteral("SavingsPage"), 600, 1100));
    QQuickItem* card = cards().at(1);

    QQuickItem* remove = item("deleteButton", card);
    // The button is 30 wide, so its right edge has to lie at 584, 16 inside the card.
    EXPECT_NEAR(remove->mapToItem(card, QPointF(0, 0)).x() + 30, 600.0 - 16, 0.01);
    // The other parts of the header take 44 + 36 + 24 + 30 = 134 of the 568 inside the card, which
    // leaves the name at most about 434.
    EXPECT_LT(item("name", card)->width() + 44 + 12 * 3 + 24 + 30, 600.0 - 32 + 0.01);
    // The name has to be cut off to fit; a width within the limit alone would not show that.
    EXPECT_TRUE(item("name", card)->property("truncated").toBool());

    // The point (15, 15) is the middle of the 30 wide button.
    QTest::mouseMove(window.get(), scene_point(remove, 15, 15));
    settle();
    EXPECT_EQ(colour(item("label", remove), "color"), QColor(0xff, 0x57, 0x57));
    QQuickItem* withdraw = item("withdrawButton", card);
    QTest::mouseMove(window.get(), scene_point(withdraw, 60, 20));
    EXPECT_TRUE(tellura::ui::test::wait_for_colour(withdraw, "color", QColor(0x6f, 0x76, 0x7e, 25), 0));
    EXPECT_EQ(colour(withdraw, "color").rgba(), qRgba(0x6f, 0x76, 0x7e, 25));
    // Moving on to the next button has to end the hover look of the one before, so the delete
    // label is back in its resting grey.
    EXPECT_EQ(colour(item("label", remove), "color"), QColor(0x6f, 0x76, 0x7e));
    QQuickItem* deposit = item("depositButton", card);
    QTest::mouseMove(window.get(), scene_point(deposit, 60, 20));
    EXPECT_TRUE(tellura::ui::test::wait_for_colour(deposit, "color", QColor(0x00, 0xb2, 0xb8, 51), 0));
    // The button just left needs a wait of its own, because its return to the resting colour is
    // separate from the change on the button now under the pointer.
    EXPECT_TRUE(tellura::ui::test::wait_for_colour(withdraw, "color", QColor(0xf8, 0xfa, 0xfc), 0));
    EXPECT_EQ(colour(deposit, "color").rgba(), qRgba(0x00, 0xb2, 0xb8, 51));
    EXPECT_EQ(colour(withdraw, "color"), QColor(0xf8, 0xfa, 0xfc));
}

TEST_F(SavingsPageTest, TabMovesThroughTheGoalFieldsInOrderAndNothingTakesFocusAtFirst)
{
    dialogs().set_savings_goal_dialog_open(true);
    ASSERT_TRUE(show_dialog(QStringLiteral("SavingsGoalDialog"), goal_dialog_inputs));
    const char* fields[] = {"nameField", "targetField", "deadlineField"};
    // Runs before any click, so it catches a field that takes the focus by itself when the dialog
    // opens.
    for (const char* field : fields)
        EXPECT_FALSE(item("input", item(field))->hasActiveFocus()) << field;
    // Gives the Tab order its starting point; from here only the key moves the focus.
    click_centre(item("nameField"));
    for (const char* field : fields) {
        EXPECT_TRUE(item("input", item(field))->hasActiveFocus()) << field;
        // Pressed after the check, so each round prepares the next field. The last Tab leaves the
        // deadline field, and where the focus goes then is not checked.
        QTest::keyClick(window.get(), Qt::Key_Tab);
        settle();
    }
}

} // namespace
