// The account page with the data the core writes: the message banner, the summary with both avatar
// variants, the three forms' sizes, placeholders and callbacks, the start day's two-way link, the texts in
// other languages and pictures of the page (kept when TELLURA_SNAPSHOT_DIR is set).
#include "hosted_page_scene.hpp"

#include <QPainter>

namespace {

// Elements are looked up inside a form or box instead of on the whole page, because names repeat:
// both change forms have a title and a submitButton, and text_input asks for the same "input" in
// whichever box it is given. The tests play the core by writing through main_window's session and
// account objects, and play the user with keys and clicks. Keys go to whatever has the focus, so
// type and erase set it first.
class ProfilePageTest : public HostedPageScene {
protected:
    QQuickItem* form(const char* name) const { return item(name); }
    QQuickItem* input_box(const char* form_name, const char* box) const { return item(box, form(form_name)); }
    QQuickItem* text_input(const char* form_name, const char* box) const
    {
        return item("input", input_box(form_name, box));
    }
    // The placeholder text shown in the box, or a null string while the box shows none.
    // The hint element of the box, or nullptr while the box shows none.
    QQuickItem* hint_of(const char* form_name, const char* box) const
    {
        // The hint is an element of its own that is gone once the box holds text, so fetch it
        // again after typing or erasing instead of keeping the pointer.
        return item("ProfileInputPlaceholder", input_box(form_name, box));
    }
    // The placeholder text shown in the box, or a null string while the box shows none.
    QString placeholder(const char* form_name, const char* box) const
    {
        // To tell a missing hint from one with an empty text, use isNull or hint_of: a null and an
        // empty QString compare equal.
        const QQuickItem* shown = hint_of(form_name, box);
        return shown ? shown->property("text").toString() : QString();
    }
    // Focus is set directly, not with a click, so no click position moves the cursor. The
    // characters join what the box already holds: "2" and then "8" gives "28".
    void type(const char* form_name, const char* box, const QString& text)
    {
        text_input(form_name, box)->forceActiveFocus();
        type_text(text);
    }
    void erase(const char* form_name, const char* box, int count)
    {
        text_input(form_name, box)->forceActiveFocus();
        // One Backspace deletes one character before the cursor, so count has to reach the length
        // of the text to empty the box. Further presses on an empty input change nothing.
        for (int i = 0; i < count; ++i)
            QTest::keyClick(window.get(), Qt::Key_Backspace);
        settle();
    }
    void press_button(const char* form_name, const char* button)
    {
        // Buttons are 46 high, so 23 down and half the width across is the middle.
        QQuickItem* it = item(button, form(form_name));
        click(it, it->width() / 2, 23);
    }
};

// Begins with nothing written and then writes while the page is open, so the later expectations
// also prove that the summary follows changes.
TEST_F(ProfilePageTest, SummaryShowsTheUserAndFallsBackToMijnAccount)
{
    ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 952));
    QQuickItem* summary = item("ProfileSummaryCard");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(in_page(summary), QPointF(0, 0)); // no banner: the summary comes first
    EXPECT_EQ(item("name", summary)->property("text").toString(), QStringLiteral("Mijn account"));
    EXPECT_EQ(item("email", summary)->property("text").toString(), QStringLiteral("—"));
    // The variant not in use has to be absent, not just hidden: the look-up for it must give
    // nullptr.
    ASSERT_NE(item("ProfileAvatarFallbackIcon", summary), nullptr);
    EXPECT_EQ(item("ProfileAvatarPicture", summary), nullptr);

    main_window.session()->set_user_name(QStringLiteral("Sanne de Vries"));
    main_window.account()->set_user_email(QStringLiteral("sanne@example.com"));
    main_window.account()->set_account_counts_text(QStringLiteral("14 kosten · 3 inkomsten"));
    settle();
    EXPECT_EQ(item("name", summary)->property("text").toString(), QStringLiteral("Sanne de Vries"));
    EXPECT_EQ(item("email", summary)->property("text").toString(), QStringLiteral("sanne@example.com"));
    EXPECT_EQ(item("counts", summary)->property("text").toString(),
              QStringLiteral("14 kosten · 3 inkomsten"));

    // Geometry: row at (16, 16); circle 52; name column from x 66 over the rest; counts 12 below the row.
    const QQuickItem* circle = item("avatarCircle", summary);
    const QQuickItem* row = item("summaryRow", summary);
    const QQuickItem* column = item("nameColumn", summary);
    const QQuickItem* counts = item("counts", summary);
    EXPECT_EQ(row->mapToItem(summary, QPointF(0, 0)), QPointF(16, 16));
    EXPECT_EQ(circle->size(), QSizeF(52, 52));
    EXPECT_EQ(circle->mapToItem(row, QPointF(0, 0)), QPointF(0, 0));
    EXPECT_EQ(column->x(), 66);
    // The circle's 52 and a gap of 14 make the 66. Less the card's two margins of 16, the name
    // gets 952 - 32 - 66 = 854.
    EXPECT_EQ(column->width(), 952 - 32 - 66);
    EXPECT_EQ(counts->mapToItem(summary, QPointF(0, 0)), QPointF(16, 16 + row->height() + 12));
    EXPECT_EQ(counts->width(), 952 - 32);
    // Text heights depend on the font, so they are read from the items; the fixed part is 16 + 12
    // + 16 = 44.
    EXPECT_EQ(summary->height(), 16 + row->height() + 12 + counts->height() + 16);
    const QQuickItem* icon = item("ProfileAvatarFallbackIcon", summary);
    // Centred in the circle: (52 - 30) / 2 = 11 on either axis.
    EXPECT_EQ(icon->mapToItem(circle, QPointF(0, 0)), QPointF(11, 11));
    EXPECT_EQ(icon->size(), QSizeF(30, 30));

    // A name of spaces is a name; only the empty text falls back.
    main_window.session()->set_user_name(QStringLiteral("   "));
    settle();
    EXPECT_EQ(item("name", summary)->property("text").toString(), QStringLiteral("   "));

    // Clearing the name brings the fallback back. It is a translated text, so it has to change
    // with the language while the page stays open.
    main_window.session()->set_user_name(QString());
    select_language(1);
    EXPECT_EQ(item("name", summary)->property("text").toString(), QStringLiteral("My account"));
    select_language(4);
    EXPECT_EQ(item("name", summary)->property("text").toString(), QStringLiteral("我的账户"));
    select_language(0);
}

TEST_F(ProfilePageTest, AvatarPictureReplacesTheIcon)
{
    // The source is 120 by 80 while the avatar is square, so it cannot be shown at its own shape.
    // One flat colour keeps the pixel checks below independent of how it is scaled or cropped.
    QImage picture(120, 80, QImage::Format_ARGB32);
    picture.fill(QColor(0x6d, 0x59, 0x7a));
    main_window.session()->set_avatar_image(picture);
    // The image and the flag are separate values, and the flag decides which variant shows.
    main_window.session()->set_has_avatar(true);
    main_window.session()->set_user_name(QStringLiteral("Sanne de Vries"));
    ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 952));
    QQuickItem* summary = item("ProfileSummaryCard");
    QQuickItem* avatar = item("ProfileAvatarPicture", summary);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(item("ProfileAvatarFallbackIcon", summary), nullptr);
    EXPECT_EQ(avatar->size(), QSizeF(52, 52));
    const QImage frame = snapshot(QStringLiteral("profile_avatar"));
    const QPointF centre = avatar->mapToScene(QPointF(26, 26));
    // QImage::pixel counts image pixels, so scene coordinates can be used directly as long as the
    // device pixel ratio is 1.
    EXPECT_EQ(QColor(frame.pixel(int(centre.x()), int(centre.y()))), QColor(0x6d, 0x59, 0x7a));
    // The corner of the square is outside the circle: the card shows there.
    const QPointF corner = avatar->mapToScene(QPointF(2, 2));
    // From (2, 2) to the centre at (26, 26) is 24 in both directions, about 34 in a straight line
    // and so beyond the radius of 26. A picture without the round mask would fail here.
    EXPECT_NE(QColor(frame.pixel(int(corner.x()), int(corner.y()))), QColor(0x6d, 0x59, 0x7a));

    // The image itself stays set; clearing the flag alone must bring the icon back.
    main_window.session()->set_has_avatar(false);
    settle();
    EXPECT_EQ(item("ProfileAvatarPicture", summary), nullptr);
    EXPECT_NE(item("ProfileAvatarFallbackIcon", summary), nullptr);
}

// Takes the banner through its whole life: absent without a text, red for an error, green
// otherwise, and absent again once the text is cleared.
TEST_F(ProfilePageTest, BannerComesFirstAndFollowsTextAndFlag)
{
    ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 952));
    EXPECT_EQ(item("ProfileMessageBanner"), nullptr);
    main_window.account()->set_profile_message(QStringLiteral("Kies een dag tussen 1 en 31."));
    main_window.account()->set_profile_message_is_error(true);
    settle();
    QQuickItem* banner = item("ProfileMessageBanner");
    ASSERT_NE(banner, nullptr);
    QQuickItem* text = item("text", banner);
    EXPECT_EQ(in_page(banner), QPointF(0, 0));
    EXPECT_EQ(banner->width(), 952);
    EXPECT_EQ(text->position(), QPointF(12, 12));
    EXPECT_EQ(text->width(), 952 - 24);
    // The text may wrap, so its height is read; the banner adds its inset of 12 above and below.
    EXPECT_EQ(banner->height(), text->height() + 24);
    // The background is the text's own colour made faint: the leading byte 0x1c is an alpha of 28
    // out of 255, about 11 percent.
    EXPECT_EQ(banner->property("color").value<QColor>(), QColor::fromRgba(0x1cff5757));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(0xff, 0x57, 0x57));
    EXPECT_EQ(in_page(item("ProfileSummaryCard")).y(), banner->height() + 16);

    // The same banner and text pointers are read after the flag changes, so the page has to
    // recolour the existing items. If it rebuilt them, the pointers would no longer be valid.
    main_window.account()->set_profile_message_is_error(false);
    settle();
    EXPECT_EQ(banner->property("color").value<QColor>(), QColor::fromRgba(0x1c10b981));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(0x10, 0xb9, 0x81));

    // An empty text removes the banner together with its gap of 16, which is why the summary
    // returns to exactly 0. The banner pointer must not be used from here on.
    main_window.account()->set_profile_message(QString());
    settle();
    EXPECT_EQ(item("ProfileMessageBanner"), nullptr);
    EXPECT_EQ(in_page(item("ProfileSummaryCard")).y(), 0);
}

// Positions are worked out from the cards' real heights, so the test holds for any font while the
// gaps, boxes and buttons stay fixed.
TEST_F(ProfilePageTest, CardsStackSixteenApartWithTheirFixedSizes)
{
    ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 952));
    const char* order[] = {"ProfileSummaryCard", "PeriodStartDayForm", "ChangeEmailForm",
                           "ChangePasswordForm"};
    qreal y = 0;
    for (const char* name : order) {
        SCOPED_TRACE(name);
        const QQuickItem* card = item(name);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(in_page(card), QPointF(0, y));
        EXPECT_EQ(card->width(), 952);
        // The next card's top: a card of height 100 at 0 puts the following one at 116.
        y += card->height() + 16;
    }
    // The loop also added a gap after the last card; the page ends at that card, so 16 comes off
    // again.
    EXPECT_EQ(page->implicitHeight(), y - 16);

    // The start day: a 90 × 42 box and a 150 × 46 button, 10 apart at the top of their row.
    const QQuickItem* day = input_box("PeriodStartDayForm", "dayInput");
    const QQuickItem* save = item("saveButton", form("PeriodStartDayForm"));
    EXPECT_EQ(day->size(), QSizeF(90, 42));
    EXPECT_EQ(save->size(), QSizeF(150, 46));
    EXPECT_EQ(save->x() - (day->x() + 90), 10);
    EXPECT_EQ(day->y(), save->y());
    EXPECT_EQ(day->mapToItem(form("PeriodStartDayForm"), QPointF(0, 0)).x(), 16);
    const QQuickItem* day_text = text_input("PeriodStartDayForm", "dayInput");
    EXPECT_EQ(day_text->position(), QPointF(12, 0));
    // The text area is inset by 12 at both sides, 90 - 24 = 66, and takes the full height of the
    // box.
    EXPECT_EQ(day_text->size(), QSizeF(66, 42));

    // The e-mail card: its layout adds up as title, label, box, label, box and button row.
    const QQuickItem* email = form("ChangeEmailForm");
    const qreal title = item("title", email)->height();
    const qreal label = item("emailLabel", email)->height();
    // Without the texts this adds up to 222, so the card is 222 + title + 2 * label high. The
    // password label is not measured but taken to be as high as the e-mail label, which holds
    // while both use the same font on one line.
    EXPECT_EQ(email->height(), 16 + title + 12 + label + 12 + 42 + 12 + label + 12 + 42 + 12 + 46 + 16);
    const QQuickItem* email_box = input_box("ChangeEmailForm", "emailInput");
    EXPECT_EQ(email_box->mapToItem(email, QPointF(0, 0)), QPointF(16, 16 + title + 12 + label + 12));
    EXPECT_EQ(email_box->size(), QSizeF(952 - 32, 42));
    EXPECT_EQ(item("submitButton", email)->size(), QSizeF(200, 46));
    EXPECT_EQ(item("submitButton", email)->mapToItem(email, QPointF(0, 0)).x(), 16);
    EXPECT_EQ(item("submitButton", form("ChangePasswordForm"))->size(), QSizeF(200, 46));
    EXPECT_EQ(input_box("ChangePasswordForm", "newInput")->size(), QSizeF(952 - 32, 42));
}

// The forms must neither trim nor check what was typed; judging it is left to the receiver of the
// callbacks.
TEST_F(ProfilePageTest, FormsHandTheirTextsAsTypedToTheCore)
{
    // The callbacks append their arguments in order, so the lists show the values and also how
    // often a form called: two entries per press for the e-mail and password forms, one for the
    // start day.
    QStringList emails;
    QStringList passwords;
    QStringList days;
    main_window.on_change_email(
        [&](const QString& email, const QString& password) { emails << email << password; });
    main_window.on_change_password(
        [&](const QString& current, const QString& next) { passwords << current << next; });
    main_window.on_save_period_start_day([&](const QString& day) { days << day; });
    ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 952));

    type("ChangeEmailForm", "emailInput", QStringLiteral("  nieuw@example.com "));
    // A password of spaces alone must reach the callback too, not be treated as empty.
    type("ChangeEmailForm", "passwordInput", QStringLiteral("   "));
    press_button("ChangeEmailForm", "submitButton");
    EXPECT_EQ(emails, (QStringList{QStringLiteral("  nieuw@example.com "), QStringLiteral("   ")}));

    type("ChangePasswordForm", "currentInput", QStringLiteral("oud-geheim"));
    // Eleven é and one € are 12 characters but 25 bytes in UTF-8, so the 12 bullets expected below
    // show that characters are counted, not bytes.
    type("ChangePasswordForm", "newInput", QStringLiteral("ééééééééééé€"));
    press_button("ChangePasswordForm", "submitButton");
    // The second press must deliver the same pair again: submitting neither clears the inputs nor
    // disables the button.
    press_button("ChangePasswordForm", "submitButton");
    EXPECT_EQ(passwords, (QStringList{QStringLiteral("oud-geheim"), QStringLiteral("ééééééééééé€"),
                                      QStringLiteral("oud-geheim"), QStringLiteral("ééééééééééé€")}));
    // Passwords are masked; the address is shown as typed.
    EXPECT_EQ(text_input("ChangePasswordForm", "newInput")->property("displayText").toString(),
              QString(12, QChar(0x25cf)));
    EXPECT_EQ(text_input("ChangeEmailForm", "emailInput")->property("displayText").toString(),
              QStringLiteral("  nieuw@example.com "));

    // The start day already holds a text before anything is typed. Removing one character has to
    // empty the box, or the expected " 15 " would have something in front of it.
    erase("PeriodStartDayForm", "dayInput", 1);
    type("PeriodStartDayForm", "dayInput", QStringLiteral(" 15 "));
    press_button("PeriodStartDayForm", "saveButton");
    EXPECT_EQ(days, (QStringList{QStringLiteral(" 15 ")}));

    // Enter submits nothing.
    QTest::keyClick(window.get(), Qt::Key_Return);
    settle();
    // Still the single entry from the button press; a second one would mean that the key had
    // submitted the form.
    EXPECT_EQ(days.size(), 1);

    // A failure message leaves every input as it was.
    main_window.account()->set_profile_message(QStringLiteral("Er ging iets mis."));
    main_window.account()->set_profile_message_is_error(true);
    settle();
    EXPECT_EQ(text_input("ChangeEmailForm", "emailInput")->property("text").toString(),
              QStringLiteral("  nieuw@example.com "));
    EXPECT_EQ(text_input("ChangePasswordForm", "currentInput")->property("text").toString(),
              QStringLiteral("oud-geheim"));
    snapshot(QStringLiteral("profile_filled"));
}

// No save button is pressed here: each edit has to reach the property at once, and each write to
// the property has to reach the input.
TEST_F(ProfilePageTest, StartDayInputIsThePropertyBothWays)
{
    main_window.account()->set_period_start_day_text(QStringLiteral("25"));
    ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 952));
    QQuickItem* input = text_input("PeriodStartDayForm", "dayInput");
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("25"));

    // Deletes the 5, so the property becomes "2" straight after the key press.
    erase("PeriodStartDayForm", "dayInput", 1);
    EXPECT_EQ(main_window.account()->period_start_day_text(), QStringLiteral("2"));
    type("PeriodStartDayForm", "dayInput", QStringLiteral("8"));
    EXPECT_EQ(main_window.account()->period_start_day_text(), QStringLiteral("28"));

    // A later write by the core replaces what the input shows, and typing still writes afterwards.
    main_window.account()->set_period_start_day_text(QStringLiteral("1"));
    settle();
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("1"));
    // The 2 has to land behind the "1" just written by the core, so the cursor must stand at the
    // end after such a write.
    type("PeriodStartDayForm", "dayInput", QStringLiteral("2"));
    EXPECT_EQ(main_window.account()->period_start_day_text(), QStringLiteral("12"));

    // Emptied, the box shows no hint at all.
    erase("PeriodStartDayForm", "dayInput", 2);
    EXPECT_EQ(main_window.account()->period_start_day_text(), QString());
    // The element itself is fetched, because placeholder() would compare equal to an empty string
    // whether the hint is missing or has no text. Here it exists, with empty text and no width.
    const QQuickItem* hint = hint_of("PeriodStartDayForm", "dayInput");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->property("text").toString(), QString());
    EXPECT_EQ(hint->width(), 0);
}

// Checks every box in four states: untouched, focused, holding one space, and emptied again.
TEST_F(ProfilePageTest, PlaceholdersShowWhileEmptyFocusedOrNot)
{
    ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 952));
    struct Case {
        const char* form;
        const char* box;
        const char* dutch;
        const char* english;
    };
    const Case cases[] = {
        {"ChangeEmailForm", "emailInput", "naam@voorbeeld.nl", "name@example.com"},
        {"ChangeEmailForm", "passwordInput", "Voer je huidige wachtwoord in", "Enter your current password"},
        {"ChangePasswordForm", "currentInput", "Huidig wachtwoord", "Current password"},
        {"ChangePasswordForm", "newInput", "Nieuw wachtwoord (min. 12 tekens)",
         "New password (min. 12 characters)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(placeholder(c.form, c.box), QString::fromUtf8(c.dutch));
        const QQuickItem* shown = hint_of(c.form, c.box);
        ASSERT_NE(shown, nullptr);
        // The hint uses the same inset of 12 and the full 42 of height as the text area, so hint
        // and typed text start at the same place.
        EXPECT_EQ(shown->position(), QPointF(12, 0));
        EXPECT_EQ(shown->height(), 42);
        text_input(c.form, c.box)->forceActiveFocus();
        settle();
        EXPECT_EQ(placeholder(c.form, c.box), QString::fromUtf8(c.dutch)); // focus plays no part
        // A space counts as content although nothing visible is typed, so the hint has to go.
        type(c.form, c.box, QStringLiteral(" "));
        // isNull shows that the element is gone; a comparison with an empty string would also pass
        // for a hint without text.
        EXPECT_TRUE(placeholder(c.form, c.box).isNull());
        erase(c.form, c.box, 1);
        EXPECT_EQ(placeholder(c.form, c.box), QString::fromUtf8(c.dutch));
    }
    snapshot(QStringLiteral("profile_empty"));
    select_language(1);
    // The loop above left the boxes empty again, so all four hints are showing and must have
    // switched to English with the page still open.
    for (const Case& c : cases)
        EXPECT_EQ(placeholder(c.form, c.box), QString::fromUtf8(c.english)) << c.box;
}

// Samples titles, labels, a help text and button labels from the three forms instead of checking
// every text in every language.
TEST_F(ProfilePageTest, FormTextsFollowTheLanguage)
{
    ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 952));
    select_language(2); // German
    EXPECT_EQ(item("title", form("PeriodStartDayForm"))->property("text").toString(),
              QStringLiteral("Periodizitäts-Starttag"));
    EXPECT_EQ(item("dayLabel", form("PeriodStartDayForm"))->property("text").toString(),
              QStringLiteral("Starttag (1–31)"));
    // A button's text sits in its own "label" element, so the look-up goes through the button.
    EXPECT_EQ(item("label", item("saveButton", form("PeriodStartDayForm")))->property("text").toString(),
              QStringLiteral("Speichern"));
    EXPECT_EQ(item("title", form("ChangeEmailForm"))->property("text").toString(),
              QStringLiteral("E-Mail-Adresse ändern"));
    EXPECT_EQ(item("label", item("submitButton", form("ChangePasswordForm")))->property("text").toString(),
              QStringLiteral("Passwort ändern"));
    select_language(3); // French
    EXPECT_EQ(item("title", form("ChangeEmailForm"))->property("text").toString(),
              QStringLiteral("Modifier l'adresse e-mail"));
    select_language(4);
    EXPECT_EQ(item("help", form("PeriodStartDayForm"))->property("text").toString(),
              QStringLiteral("设置您的预算周期从每月的哪一天开始（1-31）"));
    snapshot(QStringLiteral("profile_chinese"));
    select_language(0);
}

// Unlike the other tests, this one writes all values before the page is shown, so they have to
// appear as initial values and not as updates.
TEST_F(ProfilePageTest, SnapshotOfAFullPage)
{
    main_window.session()->set_user_name(QStringLiteral("Sanne de Vries"));
    main_window.account()->set_user_email(QStringLiteral("sanne@example.com"));
    main_window.account()->set_account_counts_text(QStringLiteral("14 kosten · 3 inkomsten"));
    main_window.account()->set_period_start_day_text(QStringLiteral("25"));
    // The error flag is left alone, so the banner has to take the green colour checked below.
    main_window.account()->set_profile_message(QStringLiteral("Opgeslagen."));
    ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 1180, 1000));
    snapshot(QStringLiteral("profile_page"));

    // What the core wrote shows in one column of cards 16 apart, each as wide as the page.
    qreal y = 0;
    // Here the banner has a text, so it heads the column and pushes the four cards down by its
    // height and 16.
    for (const char* name : {"ProfileMessageBanner", "ProfileSummaryCard", "PeriodStartDayForm",
                             "ChangeEmailForm", "ChangePasswordForm"}) {
        const QQuickItem* card = item(name);
        ASSERT_NE(card, nullptr) << name;
        EXPECT_EQ(in_page(card).y(), y) << name;
        EXPECT_EQ(card->width(), 1180) << name;
        y += card->height() + 16;
    }
    EXPECT_EQ(item("ProfileMessageBanner")->property("color").value<QColor>(), QColor::fromRgba(0x1c10b981));
    EXPECT_EQ(item("name", item("ProfileSummaryCard"))->property("text").toString(),
              QStringLiteral("Sanne de Vries"));
    EXPECT_EQ(text_input("PeriodStartDayForm", "dayInput")->property("text").toString(),
              QStringLiteral("25"));
}

} // namespace

// Each button keeps the width its form gives it (200, and 150 for the start day) while its label fits inside
// at its natural size, in every language; only a label wider than that makes the button grow.
TEST_F(ProfilePageTest, ButtonsKeepTheirWidthWhileTheLabelFits)
{
    struct Button {
        const char* form;
        const char* name;
        qreal width;
    };
    const Button buttons[] = {{"ChangeEmailForm", "submitButton", 200},
                              {"ChangePasswordForm", "submitButton", 200},
                              {"PeriodStartDayForm", "saveButton", 150}};
    // Covers languages 0 to 4. The page is shown again and the buttons are looked up afresh in
    // each pass, so no pointer is carried over from the pass before.
    for (int language = 0; language < 5; ++language) {
        select_language(language);
        ASSERT_TRUE(show_page(QStringLiteral("ProfilePage"), 652));
        for (const Button& b : buttons) {
            const QQuickItem* button = item(b.name, form(b.form));
            ASSERT_NE(button, nullptr) << b.form;
            // The implicit width is what the text needs by itself. The laid-out width could
            // already be limited by the button and would hide a label that does not fit.
            const qreal label = item("label", button)->implicitWidth();
            const QString where =
                QStringLiteral("%1 in language %2 (label %3)").arg(b.form).arg(language).arg(label);
            // A label of 180 in a 200 button must leave it at exactly 200; one of 230 needs a
            // button of at least 230, with room for padding allowed.
            if (label <= b.width)
                EXPECT_EQ(button->width(), b.width) << where.toStdString();
            else
                EXPECT_GE(button->width(), label) << where.toStdString();
        }
        snapshot(QStringLiteral("profile_page_buttons_%1").arg(language));
    }
}
