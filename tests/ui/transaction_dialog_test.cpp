// The entry dialog with a real MainWindow: the texts it takes from the entry's kind and id, every field
// writing its window property, the buttons raising their callbacks, and the busy state that stops them.
// Set TELLURA_SNAPSHOT_DIR to keep the rendered pictures.
#include "hosted_page_scene.hpp"

#include <QTest>
#include <algorithm>

namespace {

QString text_of(const QQuickItem* it)
{
    return it ? it->property("text").toString() : QStringLiteral("<none>");
}

// The tests work on both sides of the same form object: they set a value there and read the
// dialog's items, or they click and type in the dialog and read the form back. The two counters
// tell whether a click got through as a save or delete request.
class TransactionDialogTest : public HostedPageScene {
protected:
    tellura::app::EntryDialogState& form() { return *main_window.entry(); }

    // The open flag is set before the dialog is built, so a test can later read it as the sign of
    // whether a click closed the dialog. Values put in the form before this call are what the
    // dialog starts with.
    QQuickItem* show_entry_dialog()
    {
        form().set_transaction_dialog_open(true);
        // What the router gives it: the form and where its save and delete requests go.
        return show_dialog(QStringLiteral("TransactionDialog"),
                           QStringLiteral("form: MainWindow.entry\n"
                                          "onSubmit_requested: MainWindow.save_transaction()\n"
                                          "onDelete_requested: MainWindow.delete_transaction()"));
    }
    // The label is looked up inside the primary button because the delete button has an item named
    // "label" too.
    QString caption() { return text_of(item("label", item("primaryButton"))); }

    int saves = 0;
    int deletes = 0;
    void SetUp() override
    {
        HostedPageScene::SetUp();
        main_window.on_save_transaction([this] { ++saves; });
        main_window.on_delete_transaction([this] { ++deletes; });
    }
};

// One dialog stays up while id and kind change beneath it, so its texts and its delete button must
// follow the form live, not just at creation.
TEST_F(TransactionDialogTest, TitleCaptionAndDeleteButtonFollowKindAndId)
{
    struct Case {
        qint64 id;
        const char* kind;
        const char* title;
        const char* caption;
        const char* placeholder;
    };
    // An id above 0 means editing; 0 and negative ids mean a new entry. The kind is matched by
    // exact case: "Income" with a capital is not "income", so the -3 row gets the expense title
    // and hint.
    const Case cases[] = {
        {0, "expense", "Kost toevoegen", "Toevoegen", "Bijv. Huur, Boodschappen"},
        {0, "income", "Inkomst toevoegen", "Toevoegen", "Bijv. Salaris, Freelance"},
        {-3, "Income", "Kost toevoegen", "Toevoegen", "Bijv. Huur, Boodschappen"},
        {42, "income", "Inkomst bewerken", "Opslaan", "Bijv. Salaris, Freelance"},
        {42, "expense", "Kost bewerken", "Opslaan", "Bijv. Huur, Boodschappen"},
    };
    ASSERT_TRUE(show_entry_dialog());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        form().set_entry_id(c.id);
        form().set_entry_kind(QString::fromUtf8(c.kind));
        settle();
        EXPECT_EQ(text_of(item("heading")), QString::fromUtf8(c.title));
        EXPECT_EQ(caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(text_of(item("placeholder", item("descriptionField"))), QString::fromUtf8(c.placeholder));
        EXPECT_EQ(item("TransactionDialogDeleteButton") != nullptr, c.id > 0);
    }
}

// The steps build on each other: the category index picked here is the one the shorter list later
// pulls back, and the recurrence set to 4 is what the click on the list changes to 6.
TEST_F(TransactionDialogTest, FieldsWriteTheWindowAndButtonsRaiseTheirCallbacks)
{
    // A positive id is needed for the delete button that is clicked near the end.
    form().set_entry_id(17);
    form().set_entry_date(QStringLiteral("2026-03-14"));
    form().set_category_options(
        {QStringLiteral("Geen categorie"), QStringLiteral("Wonen"), QStringLiteral("Boodschappen")});
    ASSERT_TRUE(show_entry_dialog());

    QQuickItem* card = item("card");
    EXPECT_EQ(card->size(), QSizeF(460, 560));
    // The card is centred in an area of 900 by 748, which puts its corner at (220, 94).
    EXPECT_EQ(card->position(), QPointF((900 - 460) / 2, (748 - 560) / 2));
    // Description and amount start empty with their hints; the date has its value.
    EXPECT_NE(item("placeholder", item("descriptionField")), nullptr);
    EXPECT_NE(item("placeholder", item("amountField")), nullptr);
    EXPECT_EQ(item("placeholder", item("dateField")), nullptr);
    EXPECT_EQ(item("categorySelector")->property("currentText").toString(), QStringLiteral("Geen categorie"));
    EXPECT_EQ(item("recurrenceSelector")->property("currentText").toString(), QStringLiteral("Eenmalig"));
    EXPECT_EQ(item("recurrenceSelector")->property("count").toInt(), 8);
    // Both choices are the shared 32 px selector with one down chevron, as wide as the fields.
    for (const char* name : {"categorySelector", "recurrenceSelector"}) {
        EXPECT_EQ(item(name)->size(), QSizeF(408, 32)) << name;
        EXPECT_NE(item("chevron", item(name)), nullptr) << name;
    }

    click_centre(item("descriptionField"));
    type_text(QStringLiteral("Huur"));
    EXPECT_EQ(form().entry_description(), QStringLiteral("Huur"));
    click_centre(item("amountField"));
    type_text(QStringLiteral("850,00"));
    EXPECT_EQ(form().entry_amount_text(), QStringLiteral("850,00"));
    click_centre(item("dateField"));
    // End moves the caret behind the last digit, wherever the click put it. Backspace then takes
    // the 4 off 2026-03-14 and the typed 5 makes it 2026-03-15.
    QTest::keyClick(window.get(), Qt::Key_End);
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    type_text(QStringLiteral("5"));
    EXPECT_EQ(form().entry_date(), QStringLiteral("2026-03-15"));
    // Return in a field must not submit the form, so the save count stays at 0.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(saves, 0);

    // Picking a choice writes the index; a choice written by the core shows at once.
    QMetaObject::invokeMethod(item("categorySelector"), "activated", Q_ARG(int, 2));
    // The selector's signal was raised directly, without opening a list. Index 2 counts from zero,
    // so it is the third option.
    settle();
    EXPECT_EQ(item("categorySelector")->property("currentText").toString(), QStringLiteral("Boodschappen"));
    EXPECT_EQ(form().entry_category_index(), 2);
    form().set_entry_recurrence_index(4);
    settle();
    EXPECT_EQ(item("recurrenceSelector")->property("currentText").toString(), QStringLiteral("Maandelijks"));

    // A shorter category list pulls the index back to its last choice.
    form().set_category_options({QStringLiteral("Geen categorie"), QStringLiteral("Wonen")});
    settle();
    // The index was 2, but two choices leave only 0 and 1 valid, so it becomes 1 and the box shows
    // Wonen.
    EXPECT_EQ(form().entry_category_index(), 1);
    EXPECT_EQ(item("categorySelector")->property("currentText").toString(), QStringLiteral("Wonen"));

    form().set_entry_message(QStringLiteral("Vul een geldig bedrag in (bv. 12,50)."));
    settle();
    EXPECT_EQ(text_of(item("message")), QStringLiteral("Vul een geldig bedrag in (bv. 12,50)."));
    snapshot(QStringLiteral("transaction_dialog_edit"));

    // The recurrence list opens under its box; a click on an option picks it and closes the list.
    QQuickItem* recurrence = item("recurrenceSelector");
    click_centre(recurrence);
    auto* list = recurrence->property("popup").value<QObject*>();
    ASSERT_TRUE(list->property("visible").toBool());
    snapshot(QStringLiteral("transaction_dialog_recurrence_open"));
    // The search starts at the window's content item, not at the selector, because an open Qt
    // Quick popup is shown in the window's overlay. The size check below guards the access to
    // options[6].
    QList<QQuickItem*> options = items_named(window->contentItem(), QStringLiteral("option"));
    ASSERT_EQ(options.size(), 8);
    // Sorting by height on screen makes a position in this list equal to the option's index,
    // whatever order the search returned.
    std::sort(options.begin(), options.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    EXPECT_EQ(options[6]->property("text").toString(), QStringLiteral("Halfjaarlijks"));
    click_centre(options[6]);
    EXPECT_FALSE(list->property("visible").toBool());
    EXPECT_EQ(form().entry_recurrence_index(), 6);

    click_centre(item("primaryButton"));
    EXPECT_EQ(saves, 1);
    click_centre(item("TransactionDialogDeleteButton"));
    EXPECT_EQ(deletes, 1);
    // Cancel comes last because it closes the dialog that the earlier clicks need.
    click_centre(item("cancelButton"));
    EXPECT_FALSE(form().transaction_dialog_open());
}

TEST_F(TransactionDialogTest, BusyStopsButtonsAndFieldsButTheBackdropStillCloses)
{
    form().set_entry_id(5);
    // Saving is switched on before the dialog exists, so it has to come up already locked.
    form().set_transaction_saving(true);
    ASSERT_TRUE(show_entry_dialog());

    EXPECT_EQ(caption(), QStringLiteral("Opslaan…"));
    QQuickItem* remove = item("TransactionDialogDeleteButton");
    ASSERT_NE(remove, nullptr);
    EXPECT_DOUBLE_EQ(remove->opacity(), 0.55);
    EXPECT_DOUBLE_EQ(item("primaryButton")->opacity(), 0.55);
    EXPECT_FALSE(item("input", item("amountField"))->isEnabled());
    EXPECT_FALSE(item("categorySelector")->isEnabled());
    EXPECT_FALSE(item("recurrenceSelector")->isEnabled());
    EXPECT_EQ(item("amountField")->property("color").value<QColor>(), QColor(0xf1, 0xf5, 0xf9));
    snapshot(QStringLiteral("transaction_dialog_busy"));

    click_centre(item("primaryButton"));
    click_centre(remove);
    click_centre(item("cancelButton"));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(deletes, 0);
    // The counters can't show a cancel, so the flag still being open is the proof that this button
    // was stopped as well.
    EXPECT_TRUE(form().transaction_dialog_open());

    // The busy caption depends on the id too: 5 gave the saving text, 0 gives the adding one.
    form().set_entry_id(0);
    settle();
    EXPECT_EQ(caption(), QStringLiteral("Toevoegen…"));

    QQuickItem* card = item("card");
    // A click inside the card must not reach the backdrop. The next one lands 20 px left of and
    // above the card's corner, and closes the dialog although saving is still on.
    click(card, 200, 300);
    EXPECT_TRUE(form().transaction_dialog_open());
    click(card, -20, -20);
    EXPECT_FALSE(form().transaction_dialog_open());
}

TEST_F(TransactionDialogTest, LanguageSwitchTranslatesButKeepsTheBusyCaptionDutch)
{
    form().set_entry_id(9);
    form().set_entry_kind(QStringLiteral("income"));
    ASSERT_TRUE(show_entry_dialog());
    // The language changes while the dialog is open, so texts already on screen have to be
    // translated in place.
    select_language(2); // German
    EXPECT_EQ(text_of(item("heading")), QStringLiteral("Einnahme bearbeiten"));
    EXPECT_EQ(text_of(item("placeholder", item("descriptionField"))),
              QStringLiteral("z. B. Gehalt, Freelance"));
    EXPECT_EQ(text_of(item("label", item("TransactionDialogDeleteButton"))), QStringLiteral("Löschen"));
    EXPECT_EQ(item("recurrenceSelector")->property("currentText").toString(), QStringLiteral("Einmalig"));
    EXPECT_EQ(caption(), QStringLiteral("Speichern"));
    form().set_transaction_saving(true);
    settle();
    // German is still selected here, and the idle caption was Speichern a moment ago; the busy
    // caption is the same Dutch text as in the test above.
    EXPECT_EQ(caption(), QStringLiteral("Opslaan…"));
}

} // namespace
