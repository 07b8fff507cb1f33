// The sign-in and two-factor screens in the real window: geometry, colours, texts in two languages, the
// input boxes' states and the button group while busy. Set TELLURA_SNAPSHOT_DIR to keep the pictures.
#include "app/i18n/language_switch.hpp"
#include "ui/quick_scene.hpp"
#include "window_fixture.hpp"

#include <QTest>
#include <cmath>

using tellura::app::LanguageSwitch;
using tellura::ui::test::find_item;

namespace {

bool near(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    return tellura::ui::test::channels_near(actual, expected, tolerance);
}

// Whether any pixel of the item's area has (nearly) that colour: for texts, whose glyphs are what is
// coloured.
bool item_shows(const QImage& frame, const QQuickItem* item, const QColor& colour)
{
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (int y = int(area.top()); y < int(area.bottom()); ++y) {
        for (int x = int(area.left()); x < int(area.right()); ++x) {
            if (near(frame.pixelColor(x, y), colour, 12))
                return true;
        }
    }
    return false;
}

class SignInScreens : public WindowFixture {
protected:
    // The window on `screen`, shown, in the language of `index`.
    QQuickWindow* show_screen(const char* screen, int language_index)
    {
        main_window.session()->set_screen(QString::fromLatin1(screen));
        QQuickWindow* window = load_window();
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        language_ = std::make_unique<LanguageSwitch>(&engine);
        EXPECT_TRUE(language_->select(language_index).ok());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }

    QQuickItem* item(const char* name) const
    {
        return find_item(qobject_cast<QQuickWindow*>(root.get())->contentItem(), QString::fromLatin1(name));
    }
    QQuickItem* input_of(const char* box) const { return find_item(item(box), QStringLiteral("input")); }
    // Where the middle of the typed line lies, from the top of its box.
    qreal text_centre_of(const char* box) const
    {
        const QRectF caret = input_of(box)->property("cursorRectangle").toRectF();
        return input_of(box)->mapToItem(item(box), caret.center()).y();
    }
    QString text_of(const char* name) const { return item(name)->property("text").toString(); }

    // The window once it has caught up with the changes (kept under `name` when snapshots are wanted).
    QImage frame(QQuickWindow* window, const QString& name)
    {
        QImage image = tellura::ui::test::snapshot(window, name);
        EXPECT_FALSE(image.isNull()) << "no frame was drawn";
        return image;
    }

    void settle()
    {
        EXPECT_TRUE(tellura::ui::test::wait_for_frame(qobject_cast<QQuickWindow*>(root.get())))
            << "no frame was drawn";
    }

    void TearDown() override
    {
        if (language_)
            (void)language_->select(0);
        language_.reset();
    }

    std::unique_ptr<LanguageSwitch> language_;
};

struct LanguageCase {
    int index;
    const char* suffix;
    const char* login_title;
    const char* login_button;
    const char* user_hint;
    const char* twofactor_title;
    const char* twofactor_button;
};

const LanguageCase kLanguages[] = {
    {0, "nl", "Welkom terug", "Inloggen →", "Gebruikersnaam of e-mail", "Verificatie vereist", "Verifiëren"},
    {4, "zh", "欢迎回来", "登录 →", "用户名或邮箱", "需要验证", "验证"},
};

TEST_F(SignInScreens, TheSignInCardIsCentredWithItsTextsAndColours)
{
    for (const LanguageCase& language : kLanguages) {
        SCOPED_TRACE(language.suffix);
        root.reset();
        QQuickWindow* window = show_screen("login", language.index);
        ASSERT_TRUE(window);
        const QImage image = frame(window, QStringLiteral("login_") + QString::fromLatin1(language.suffix));

        QQuickItem* card = item("card");
        ASSERT_TRUE(card);
        EXPECT_EQ(card->mapRectToScene(QRectF(0, 0, card->width(), card->height())),
                  QRectF(390, 177, 420, 446));

        EXPECT_EQ(text_of("title"), QString::fromUtf8(language.login_title));
        EXPECT_EQ(item("label")->property("text").toString(), QString::fromUtf8(language.login_button));
        QQuickItem* user_box = item("user_box");
        ASSERT_TRUE(user_box);
        EXPECT_EQ(find_item(user_box, QStringLiteral("placeholder"))->childItems().first()->property("text"),
                  QString::fromUtf8(language.user_hint));

        // The pastel background, running towards the lower right; the white card; the accent title; the
        // gradient button.
        EXPECT_TRUE(near(image.pixelColor(1, 1), QColor(0xee, 0xff, 0xfe)))
            << image.pixelColor(1, 1).name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(1198, 798), QColor(0xff, 0xf5, 0xf5)))
            << image.pixelColor(1198, 798).name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(400, 400), Qt::white));
        EXPECT_TRUE(item_shows(image, item("title"), QColor(0x00, 0xb2, 0xb8)));
        const QPointF button = item("submit")->mapToScene(QPointF(6, 23));
        EXPECT_TRUE(near(image.pixelColor(button.toPoint()), QColor(0x00, 0xb2, 0xb8), 8))
            << image.pixelColor(button.toPoint()).name().toStdString();
        // The column: 34 from the card's edges, cells 352 wide, 11 apart; the button group below the
        // password box at 42 + 11 + 2 + 11.
        EXPECT_DOUBLE_EQ(item("logo")->mapToItem(card, QPointF(0, 0)).x(), 34);
        EXPECT_DOUBLE_EQ(item("logo")->mapToItem(card, QPointF(0, 0)).y(), 34);
        EXPECT_DOUBLE_EQ(item("submit")->y() - item("password_box")->y(), 66);
        // Typed text is centred in the upper 40 px of each box.
        EXPECT_NEAR(text_centre_of("user_box"), 20, 0.5);
        EXPECT_NEAR(text_centre_of("password_box"), 20, 0.5);
    }
}

TEST_F(SignInScreens, TheTwoFactorCardIsSmallerAndItsHintIsTheSameInEveryLanguage)
{
    for (const LanguageCase& language : kLanguages) {
        SCOPED_TRACE(language.suffix);
        root.reset();
        QQuickWindow* window = show_screen("twofactor", language.index);
        ASSERT_TRUE(window);
        const QImage image =
            frame(window, QStringLiteral("twofactor_") + QString::fromLatin1(language.suffix));

        QQuickItem* card = item("card");
        ASSERT_TRUE(card);
        EXPECT_EQ(card->mapRectToScene(QRectF(0, 0, card->width(), card->height())),
                  QRectF(390, 214, 420, 372));
        EXPECT_EQ(text_of("title"), QString::fromUtf8(language.twofactor_title));
        EXPECT_EQ(item("label")->property("text").toString(), QString::fromUtf8(language.twofactor_button));
        EXPECT_EQ(find_item(item("code_box"), QStringLiteral("placeholder"))
                      ->childItems()
                      .first()
                      ->property("text"),
                  QStringLiteral("000000"));
        EXPECT_TRUE(item_shows(image, item("title"), QColor(0x1a, 0x1d, 0x1f)));
        EXPECT_DOUBLE_EQ(item("submit")->y() - item("code_box")->y(), 68);
        // The code is centred in the whole height of its box.
        EXPECT_NEAR(text_centre_of("code_box"), 21, 0.5);
        // The code is shown as typed.
        input_of("code_box")->setProperty("text", QStringLiteral("12 34"));
        EXPECT_EQ(input_of("code_box")->property("displayText").toString(), QStringLiteral("12 34"));
    }
}

TEST_F(SignInScreens, TheInputBoxesShowHintsMaskThePasswordAndFollowFocusAndBusy)
{
    QQuickWindow* window = show_screen("login", 0);
    ASSERT_TRUE(window);
    QQuickItem* password_box = item("password_box");
    QQuickItem* password = input_of("password_box");
    QQuickItem* hint = find_item(password_box, QStringLiteral("placeholder"));
    ASSERT_TRUE(password && hint);

    EXPECT_TRUE(hint->property("active").toBool());
    password->setProperty("text", QStringLiteral(" "));
    EXPECT_FALSE(hint->property("active").toBool()) << "one blank already hides the hint";
    password->setProperty("text", QStringLiteral("geheim"));
    EXPECT_EQ(password->property("displayText").toString(), QStringLiteral("●●●●●●"));
    password->setProperty("text", QString());
    EXPECT_TRUE(hint->property("active").toBool());

    // Nothing has the focus at first; a focused box turns its border to the accent.
    EXPECT_FALSE(input_of("user_box")->hasActiveFocus());
    EXPECT_FALSE(password->hasActiveFocus());
    password->forceActiveFocus();
    EXPECT_TRUE(tellura::ui::test::wait_for_colour(password_box->property("border").value<QObject*>(),
                                                   "color", QColor(0x00, 0xb2, 0xb8), 0));
    // Enter in the user name goes on to the password.
    input_of("user_box")->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(password->hasActiveFocus());

    // Hovered, the glow widens; busy, it stays at rest, the group fades, the boxes grey out and lock.
    QQuickItem* glow = find_item(item("submit"), QStringLiteral("glow"));
    ASSERT_TRUE(glow);
    QTest::mouseMove(window, item("submit")->mapToScene(QPointF(100, 23)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return glow->property("blur").toDouble() == 22; }));
    main_window.session()->set_auth_busy(true);
    QTest::mouseMove(window, item("submit")->mapToScene(QPointF(110, 23)).toPoint());
    EXPECT_FALSE(item("submit")->property("hovered").toBool()) << "a busy button takes no hover";
    EXPECT_TRUE(QTest::qWaitFor([&] { return glow->property("blur").toDouble() == 12; }));
    EXPECT_DOUBLE_EQ(item("submit")->opacity(), 0.55);
    EXPECT_EQ(item("label")->property("text").toString(), QStringLiteral("Inloggen..."));
    EXPECT_EQ(password_box->property("color").value<QColor>(), QColor(0xf1, 0xf5, 0xf9));
    EXPECT_FALSE(password->isEnabled());
    EXPECT_FALSE(password->hasActiveFocus());
    main_window.session()->set_auth_busy(false);
    EXPECT_EQ(password_box->property("color").value<QColor>(), QColor(Qt::white));
}

TEST_F(SignInScreens, AMessageWrapsAndPushesTheButtonDownByItsHeight)
{
    QQuickWindow* window = show_screen("twofactor", 0);
    ASSERT_TRUE(window);
    const qreal button_y = item("submit")->y();
    EXPECT_FALSE(item("message_slot")->isVisible());

    main_window.session()->set_auth_message(
        QStringLiteral("Geen verbinding — controleer je internet en probeer "
                       "opnieuw. Geen verbinding — controleer je internet."));
    settle();
    QQuickItem* message = item("message_slot");
    ASSERT_TRUE(message->isVisible());
    EXPECT_DOUBLE_EQ(message->width(), 352);
    EXPECT_GT(message->height(), 30) << "two lines or more";
    EXPECT_DOUBLE_EQ(item("submit")->y(), button_y + message->height() + 12);
    frame(window, QStringLiteral("twofactor_message_nl"));

    main_window.session()->set_auth_message(QString());
    settle();
    EXPECT_FALSE(item("message_slot")->isVisible());
    EXPECT_DOUBLE_EQ(item("submit")->y(), button_y);
}

} // namespace

namespace {

// Busy, the button and its glow fade together as one picture: where the button covers the glow only the
// button shows, at 0.55 over the white card, as if the glow were not there.
TEST_F(SignInScreens, TheBusyButtonAndItsGlowFadeAsOneLayer)
{
    for (const char* screen : {"login", "twofactor"}) {
        SCOPED_TRACE(screen);
        main_window.session()->set_auth_busy(false);
        QQuickWindow* window = show_screen(screen, 0);
        ASSERT_TRUE(window);
        QQuickItem* button = item("submit");
        // Where the glow lies beneath the button: a little below its middle.
        const QPointF probe = button->mapToScene(QPointF(button->width() / 2, button->height() - 8));
        const QColor face = frame(window, QString()).pixelColor(probe.toPoint());

        main_window.session()->set_auth_busy(true);
        const QImage busy = frame(window, QStringLiteral("busy_") + QString::fromLatin1(screen));
        const auto faded = [](int channel) { return int(std::lround(0.55 * channel + 0.45 * 255)); };
        EXPECT_TRUE(near(busy.pixelColor(probe.toPoint()),
                         QColor(faded(face.red()), faded(face.green()), faded(face.blue())), 3))
            << busy.pixelColor(probe.toPoint()).name().toStdString() << " for a face of "
            << face.name().toStdString();
        main_window.session()->set_auth_busy(false);
        root.reset();
    }
}

} // namespace
