// The small rules around the sign-in road: the screen for each state, the provisional name line, which
// avatars are fetched, the category choices and the picture decoding.
#include "app/handlers/auth_handlers.hpp"
#include "app/loads/categories_load.hpp"
#include "app/loads/dashboard_load.hpp"
#include "app/loads/picture_decode.hpp"
#include "app/support/app_fixture.hpp"
#include "app/window/main_window.hpp"
#include "core/auth/token_store.hpp"
#include "core/text/language.hpp"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace tellura::app;
using tellura::auth::AuthState;

// The tests change the language; the fixture puts it back.
using ScreenFromAuthState = tellura::test::AppFixture;

TEST_F(ScreenFromAuthState, EachStateHasItsScreenAndSignedInNamesTheUserId)
{
    // Nothing gives this fresh window a user name before the two-factor state is applied, so the
    // empty name below shows that this state leaves the name unset.
    MainWindow window(nullptr);
    set_screen_from_auth_state(window, AuthState::two_factor_required());
    EXPECT_EQ(window.session()->screen(), QStringLiteral("twofactor"));
    EXPECT_EQ(window.session()->user_name(), QString());

    // The user id alone makes the name line: 42 becomes "#42" inside the sentence of the current
    // language.
    set_screen_from_auth_state(window, AuthState::logged_in(42));
    EXPECT_EQ(window.session()->screen(), QStringLiteral("dashboard"));
    EXPECT_EQ(window.session()->user_name(), QStringLiteral("Ingelogd als gebruiker #42"));

    // The line is built in the language current at the call and then kept. Dutch is restored
    // before the check, yet the English text is still expected, so reading the name does not
    // translate it again. User id 0 is printed like any other number.
    tellura::set_current_language(1);
    set_screen_from_auth_state(window, AuthState::logged_in(0));
    tellura::set_current_language(0);
    EXPECT_EQ(window.session()->user_name(), QStringLiteral("Logged in as user #0"));

    set_screen_from_auth_state(window, AuthState::logged_out());
    EXPECT_EQ(window.session()->screen(), QStringLiteral("login"));
}

// A refused renewal ends only a session that the window still shows: not one that a sign-out or a sign-in
// step is replacing, nor one signed in again since.
TEST(SessionRefused, EndsOnlyTheSessionTheWindowStillShows)
{
    // One row is the window's state before the refusal, plus whether the session must end.
    struct Case {
        const char* screen;
        bool busy;
        bool new_session_stored;
        bool ends;
    };
    // The first row is the only one that ends the session. The next two each flip one flag of it,
    // and the last two change only the screen, so a failing row points at a single condition.
    const Case cases[] = {
        {"dashboard", false, false, true},  {"dashboard", true, false, false},
        {"dashboard", false, true, false},  {"login", false, false, false},
        {"twofactor", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen << " busy " << c.busy << " stored " << c.new_session_stored);
        MainWindow window(nullptr);
        window.session()->set_screen(QString::fromLatin1(c.screen));
        window.session()->set_auth_busy(c.busy);
        // The page and the address differ from the values that ending a session leaves
        // ("dashboard" and a dash), so both a reset and an untouched window can be told apart.
        window.session()->set_page(QStringLiteral("kosten"));
        window.account()->set_user_email(QStringLiteral("anna@tellura.test"));
        // Never saved: the store is only asked whether it holds a session.
        const tellura::auth::TokenStore store(
            "session.bin", c.new_session_stored ? tellura::SessionData{"a", "r", 1, 2, std::nullopt}
                                                : tellura::SessionData{});
        UserScope scope;
        // Taken before the call, so that the last check can tell whether the scope moved on to a
        // new epoch.
        const UserScope::Epoch before = scope.epoch();

        apply_session_refused(scope, store, window);
        EXPECT_EQ(window.session()->screen(),
                  c.ends ? QStringLiteral("login") : QString::fromLatin1(c.screen));
        // The expected text is Dutch, so this check needs Dutch to be the current language.
        EXPECT_EQ(window.session()->auth_message(), c.ends ? QStringLiteral("Niet ingelogd") : QString());
        EXPECT_EQ(window.session()->page(), c.ends ? QStringLiteral("dashboard") : QStringLiteral("kosten"));
        EXPECT_EQ(window.account()->user_email(),
                  c.ends ? QStringLiteral("—") : QStringLiteral("anna@tellura.test"));
        // An epoch taken earlier goes stale exactly when the session ends. In the other rows it
        // must stay current, because the user has not changed.
        EXPECT_EQ(scope.is_current(before), !c.ends);
    }
}

TEST(Avatar, StockPicturesAndEmptyTextsAreNotFetched)
{
    EXPECT_FALSE(avatar_worth_fetching(std::nullopt));
    EXPECT_FALSE(avatar_worth_fetching(std::string()));
    // The folder does not decide: user-1.png and user-17.png are refused, while user-2.png from
    // the same folder is fetched.
    EXPECT_FALSE(avatar_worth_fetching(std::string("/uploads/avatars/user-1.png")));
    EXPECT_FALSE(avatar_worth_fetching(std::string("/uploads/avatars/user-17.png")));
    EXPECT_TRUE(avatar_worth_fetching(std::string("/uploads/avatars/user-2.png")));
    EXPECT_TRUE(avatar_worth_fetching(std::string("https://cdn.example/me.jpg")));
}

TEST(CategoryOptions, NoCategoryComesFirstThenTheNamesInOrder)
{
    // An empty list still gives one choice, so there is always an entry for having no category.
    EXPECT_EQ(category_options_of({}), QStringList{QStringLiteral("Geen categorie")});
    // Two categories share a name but not an id, and both must stay. Dropping the duplicate would
    // shift the positions: choice 3 belongs to list element 2, the category with id 3.
    const std::vector<tellura::CategoryDto> list{
        {1, "Wonen", std::nullopt}, {2, "Eten", std::nullopt}, {3, "Eten", std::nullopt}};
    EXPECT_EQ(category_options_of(list),
              (QStringList{QStringLiteral("Geen categorie"), QStringLiteral("Wonen"), QStringLiteral("Eten"),
                           QStringLiteral("Eten")}));
}

TEST(PictureDecode, GivesRgbaOrNothing)
{
    // The sides differ, so swapped width and height would show, and the format is not the RGBA8888
    // that the result must have.
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(QColor(10, 20, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "PNG"));

    const auto decoded = decode_picture(std::string_view(png.constData(), std::size_t(png.size())));
    // Stops the test here on failure, since the lines below dereference the result.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->format(), QImage::Format_RGBA8888);
    EXPECT_EQ(decoded->size(), QSize(3, 2));
    // PNG is lossless, so the colour can be compared exactly.
    EXPECT_EQ(decoded->pixelColor(1, 1), QColor(10, 20, 30));

    EXPECT_FALSE(decode_picture(""));
    EXPECT_FALSE(decode_picture("not a picture"));
    // Twenty bytes keep the PNG signature but end inside the image header, so recognising the file
    // type is not enough to give a picture.
    EXPECT_FALSE(decode_picture(std::string_view(png.constData(), 20))) << "cut short";
}
