// The sign-in road end to end: the real window, the start-up composition and the fake service's demo
// accounts, driven with mouse clicks and key presses.
#include "core/auth/auth_repository.hpp"
#include "core/auth/token_store.hpp"
#include "core/text/language.hpp"
#include "program_fixture.hpp"

#include <QCoreApplication>
#include <QQmlProperty>
#include <atomic>
#include <fstream>
#include <iterator>

using tellura::auth::TokenStore;
using tellura::testing::DemoData;

namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SignInFlow : public ProgramFixture {
protected:
    void sign_in(std::string_view user, std::string_view password)
    {
        type_into("user_box", qs(user));
        type_into("password_box", qs(password));
        press_enter();
    }

    std::size_t login_requests() const { return fake().count("POST", "/auth/mobile/login"); }
};

TEST_F(SignInFlow, FirstStartShowsTheSignInScreenInDutchWithoutAnyRequest)
{
    start();
    EXPECT_EQ(session().screen(), QStringLiteral("login"));
    EXPECT_EQ(session().language_index(), 0);
    ASSERT_NE(item("LoginScreen"), nullptr);
    EXPECT_EQ(item("title")->property("text").toString(), QStringLiteral("Welkom terug"));
    settle();
    EXPECT_TRUE(fake().requests().empty());
    // Starting writes nothing: no session file, no language file.
    EXPECT_FALSE(std::filesystem::exists(session_file()));
    EXPECT_FALSE(std::filesystem::exists(language_file()));
}

TEST_F(SignInFlow, EmptyOrBlankCredentialsAreRefusedWithoutARequest)
{
    start();
    click(item("submit"));
    EXPECT_EQ(session().auth_message(), QStringLiteral("Vul je gegevens in."));
    ASSERT_NE(item("message_slot"), nullptr);
    EXPECT_TRUE(item("message_slot")->isVisible());

    // Blanks only (a no-break space among them) count as empty; the password is not trimmed and may not be
    // empty.
    type_into("user_box", QStringLiteral("  \u00a0 "));
    type_into("password_box", QStringLiteral("x"));
    press_enter();
    EXPECT_EQ(session().auth_message(), QStringLiteral("Vul je gegevens in."));
    settle();
    EXPECT_EQ(login_requests(), 0u);
    EXPECT_FALSE(session().auth_busy());
}

TEST_F(SignInFlow, AWrongPasswordShowsTheServicesMessageAndKeepsTheForm)
{
    start();
    // The message line pushes the button down by its own height plus the column's spacing.
    const qreal button_y = item("submit")->y();
    sign_in(" demo ", "not-the-password");
    ASSERT_TRUE(wait_for([&] { return !session().auth_message().isEmpty(); }));
    EXPECT_EQ(session().auth_message(), QStringLiteral("Onjuiste gebruikersnaam of wachtwoord."));
    EXPECT_EQ(session().screen(), QStringLiteral("login"));
    EXPECT_FALSE(session().auth_busy());
    // The texts went out exactly as typed, blanks included, and they stay in the form.
    const auto sent = fake().last_request("POST", "/auth/mobile/login");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->json().value("userOrEmail", ""), " demo ");
    EXPECT_EQ(input_of("user_box")->property("text").toString(), QStringLiteral(" demo "));
    QQuickItem* message = item("message_slot");
    ASSERT_TRUE(wait_for([&] { return item("submit")->y() > button_y; }));
    EXPECT_DOUBLE_EQ(item("submit")->y(), button_y + message->height() + 11);
}

TEST_F(SignInFlow, WhileASignInRunsTheFormIsBusyAndASecondSubmitIsIgnored)
{
    fake().hold_requests("/auth/mobile/login");
    start();
    sign_in(DemoData::username, DemoData::password);
    ASSERT_TRUE(fake().wait_for_held(1));
    EXPECT_TRUE(session().auth_busy());
    EXPECT_FALSE(input_of("password_box")->isEnabled());
    EXPECT_EQ(item("label")->property("text").toString(), QStringLiteral("Inloggen..."));
    EXPECT_DOUBLE_EQ(item("submit")->opacity(), 0.55);
    click(item("submit"));
    window().request_login(QStringLiteral("demo"), QStringLiteral("demo-password"));
    fake().release_held();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    settle();
    EXPECT_EQ(login_requests(), 1u);
}

TEST_F(SignInFlow, TheDemoAccountReachesTheDashboardAndTheNextStartNeedsNoSignIn)
{
    start();
    sign_in(DemoData::username, DemoData::password);
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    EXPECT_EQ(session().auth_message(), QString());
    EXPECT_FALSE(session().auth_busy());
    // The first loads: the user's details replace the provisional name line, the categories fill the choices.
    ASSERT_TRUE(wait_for([&] { return session().user_name() == QStringLiteral("demo"); }));
    ASSERT_TRUE(wait_for([&] { return window().entry()->category_options().size() > 1; }));
    EXPECT_EQ(window().entry()->category_options().first(), QStringLiteral("Geen categorie"));
    EXPECT_EQ(window().account()->user_email(), qs(DemoData::email));
    EXPECT_TRUE(session().has_avatar());

    const auto stored = TokenStore::read_session_file(session_file());
    ASSERT_TRUE(stored) << stored.error().describe();
    EXPECT_FALSE(stored.value().access_token.value_or("").empty());
    EXPECT_FALSE(stored.value().refresh_token.value_or("").empty());
    EXPECT_GT(stored.value().user_id, 0);

    stop();
    fake().clear_requests();
    start({}, false);
    // Signed in from the file alone, before the window is even shown.
    EXPECT_EQ(session().screen(), QStringLiteral("dashboard"));
    EXPECT_TRUE(session().user_name().startsWith(QStringLiteral("Ingelogd als gebruiker #")));
    ASSERT_TRUE(app_->show());
    ASSERT_TRUE(wait_for([&] { return session().user_name() == QStringLiteral("demo"); }));
    EXPECT_EQ(login_requests(), 0u);
    EXPECT_GE(fake().count("GET", "/api/categories"), 1u);
}

TEST_F(SignInFlow, TheTwoFactorAccountPassesTheSecondStep)
{
    start();
    sign_in(DemoData::twofactor_email, DemoData::twofactor_password);
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("twofactor"); }));
    EXPECT_EQ(session().auth_message(), QString());
    ASSERT_NE(item("TwoFactorScreen"), nullptr);
    settle();
    // Nothing is loaded before the second step is done.
    EXPECT_EQ(fake().count("GET", "/api/userDetails"), 0u);
    EXPECT_FALSE(std::filesystem::exists(session_file()) &&
                 TokenStore::read_session_file(session_file()).value().access_token.has_value());

    // Enter in the empty code box still submits; the core refuses it without a request.
    click(input_of("code_box"));
    press_enter();
    EXPECT_EQ(session().auth_message(), QStringLiteral("Vul de code in."));
    EXPECT_EQ(fake().count("POST", "/auth/mobile/2fa/verify"), 0u);

    type(QStringLiteral("000000"));
    press_enter();
    ASSERT_TRUE(wait_for([&] { return !session().auth_busy() && !session().auth_message().isEmpty(); }));
    EXPECT_EQ(session().auth_message(), QStringLiteral("Onjuiste verificatiecode."));
    EXPECT_EQ(session().screen(), QStringLiteral("twofactor"));
    // The typed code stays for correcting.
    EXPECT_EQ(input_of("code_box")->property("text").toString(), QStringLiteral("000000"));

    QQuickItem* code = input_of("code_box");
    code->setProperty("text", QString());
    click(code);
    type(qs(DemoData::twofactor_code));
    click(item("submit"));
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    EXPECT_EQ(session().auth_message(), QString());
    ASSERT_TRUE(wait_for([&] { return session().user_name() == qs(DemoData::twofactor_username); }));
    EXPECT_TRUE(TokenStore::read_session_file(session_file()).value().access_token.has_value());
}

// The pending sign-in lives a few seconds. A wrong code within that time keeps the two-factor screen; once
// the time has passed the window goes back to the sign-in screen by itself, with the text the next code would
// have got and the user name as typed, and signing in again works.
TEST_F(SignInFlow, AnUnusedSecondStepReturnsToTheSignInScreenWhenItsLifetimeHasPassed)
{
    fake().state().set_two_factor_lifetime(std::chrono::seconds(3));
    start();
    sign_in(DemoData::twofactor_email, DemoData::twofactor_password);
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("twofactor"); }));

    type_into("code_box", QStringLiteral("000000"));
    press_enter();
    ASSERT_TRUE(wait_for([&] { return !session().auth_busy() && !session().auth_message().isEmpty(); }));
    EXPECT_EQ(session().auth_message(), QStringLiteral("Onjuiste verificatiecode."));
    EXPECT_EQ(session().screen(), QStringLiteral("twofactor"));

    // The lifetime itself must pass here; the wait ends with the screen change.
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("login"); }, 15000));
    EXPECT_EQ(session().auth_message(), QStringLiteral("2FA-sessie verlopen"));
    EXPECT_FALSE(session().auth_busy());
    ASSERT_NE(item("LoginScreen"), nullptr);
    EXPECT_EQ(input_of("user_box")->property("text").toString(), qs(DemoData::twofactor_email));
    EXPECT_EQ(input_of("password_box")->property("text").toString(), QString());
    EXPECT_EQ(fake().count("POST", "/auth/mobile/2fa/verify"), 1u);

    type_into("password_box", qs(DemoData::twofactor_password));
    press_enter();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("twofactor"); }));
    EXPECT_EQ(session().auth_message(), QString());
    type_into("code_box", qs(DemoData::twofactor_code));
    press_enter();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    EXPECT_EQ(fake().state().live_two_factor_sign_ins(), 0);
}

// The service ends the pending sign-in before its time (too many wrong codes): its answer sends the window
// back to the sign-in screen with the service's text, even for the right code, and a new sign-in works.
TEST_F(SignInFlow, ASecondStepTheServiceCallsExpiredReturnsToTheSignInScreen)
{
    start();
    sign_in(DemoData::twofactor_email, DemoData::twofactor_password);
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("twofactor"); }));
    click(input_of("code_box"));
    type(QStringLiteral("000000"));
    for (std::size_t attempt = 1; fake().state().live_two_factor_sign_ins() > 0; ++attempt) {
        ASSERT_LE(attempt, 10u);
        press_enter();
        ASSERT_TRUE(wait_for([&] { return fake().count("POST", "/auth/mobile/2fa/verify") == attempt; }));
        ASSERT_TRUE(wait_for([&] { return !session().auth_busy(); }));
        EXPECT_EQ(session().auth_message(), QStringLiteral("Onjuiste verificatiecode."));
        EXPECT_EQ(session().screen(), QStringLiteral("twofactor"));
    }

    QQuickItem* code = input_of("code_box");
    code->setProperty("text", QString());
    click(code);
    type(qs(DemoData::twofactor_code));
    press_enter();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("login"); }));
    EXPECT_EQ(session().auth_message(), QStringLiteral("2FA-sessie verlopen"));
    EXPECT_FALSE(session().auth_busy());
    EXPECT_EQ(input_of("user_box")->property("text").toString(), qs(DemoData::twofactor_email));

    type_into("password_box", qs(DemoData::twofactor_password));
    press_enter();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("twofactor"); }));
    type_into("code_box", qs(DemoData::twofactor_code));
    press_enter();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
}

// A code still on its way when the lifetime passes is left to its answer; an answer that keeps the step open
// (a wrong code the service took in time) then finds the lifetime passed, and the window goes back.
TEST_F(SignInFlow, ACodeOnItsWayWhenTheLifetimeEndsLetsItsAnswerDecide)
{
    fake().state().set_two_factor_lifetime(std::chrono::seconds(2));
    start();
    sign_in(DemoData::twofactor_email, DemoData::twofactor_password);
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("twofactor"); }));
    fake().hold_requests("/auth/mobile/2fa/verify");
    fake().on("POST", "/auth/mobile/2fa/verify",
              tellura::testing::ScriptedResponse::json(
                  401, {{"error", "Onjuiste verificatiecode."}, {"code", "2fa_invalid"}}));
    type_into("code_box", QStringLiteral("000000"));
    press_enter();
    ASSERT_TRUE(fake().wait_for_held(1));

    // The lifetime itself must pass here; then the window's own check comes due while the code is away.
    const auto deadline = app_->repository()->two_factor_deadline();
    ASSERT_TRUE(deadline);
    std::this_thread::sleep_until(*deadline);
    QCoreApplication::processEvents();
    EXPECT_EQ(session().screen(), QStringLiteral("twofactor"));
    EXPECT_TRUE(session().auth_busy());

    fake().release_held();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("login"); }));
    EXPECT_EQ(session().auth_message(), QStringLiteral("2FA-sessie verlopen"));
    EXPECT_FALSE(session().auth_busy());
    EXPECT_EQ(input_of("user_box")->property("text").toString(), qs(DemoData::twofactor_email));
}

TEST_F(SignInFlow, SignOutReturnsToTheSignInScreenAndKeepsOnlyTheDeviceId)
{
    start();
    sign_in(DemoData::username, DemoData::password);
    ASSERT_TRUE(wait_for([&] { return session().user_name() == QStringLiteral("demo"); }));
    ASSERT_TRUE(wait_for([&] { return window().entry()->category_options().size() > 1; }));
    const std::string device_id =
        TokenStore::read_session_file(session_file()).value().device_id.value_or("");
    ASSERT_FALSE(device_id.empty());
    session().set_page(QStringLiteral("sparen"));

    window().request_logout();
    EXPECT_TRUE(session().auth_busy());
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("login"); }));
    EXPECT_FALSE(session().auth_busy());
    EXPECT_EQ(session().auth_message(), QString());
    EXPECT_EQ(fake().count("POST", "/auth/mobile/logout"), 1u);

    const auto stored = TokenStore::read_session_file(session_file());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored.value().access_token.has_value());
    EXPECT_FALSE(stored.value().refresh_token.has_value());
    EXPECT_EQ(stored.value().user_id, 0);
    EXPECT_EQ(stored.value().device_id.value_or(""), device_id);

    // Nothing of this user stays in the window for the next one.
    EXPECT_EQ(session().user_name(), QString());
    EXPECT_FALSE(session().has_avatar());
    EXPECT_EQ(session().page(), QStringLiteral("dashboard"));
    EXPECT_EQ(window().account()->user_email(), QStringLiteral("—"));
    EXPECT_EQ(window().entry()->category_options(), QStringList{QStringLiteral("Geen categorie")});
    // A new sign-in screen with empty fields.
    EXPECT_EQ(input_of("user_box")->property("text").toString(), QString());
}

// The service ends the session (expired, or signed out elsewhere), so the renewal that a page load needs is
// refused: the window must not go on showing every page as an empty account.
TEST_F(SignInFlow, ARefusedRenewalDuringAPageLoadEndsOnTheSignInScreen)
{
    start();
    sign_in(DemoData::username, DemoData::password);
    ASSERT_TRUE(wait_for([&] { return session().user_name() == QStringLiteral("demo"); }));
    ASSERT_TRUE(wait_for([&] { return !window().dashboard()->dashboard_loading(); }));
    const std::string device_id =
        TokenStore::read_session_file(session_file()).value().device_id.value_or("");
    fake().state().end_all_sessions();

    session().set_page(QStringLiteral("kosten"));
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("login"); }));
    EXPECT_EQ(session().auth_message(), QStringLiteral("Niet ingelogd"));
    EXPECT_FALSE(session().auth_busy());
    settle();
    ASSERT_NE(item("message_slot"), nullptr);
    EXPECT_TRUE(item("message_slot")->isVisible());
    EXPECT_EQ(fake().count("POST", "/auth/mobile/refresh"), 1u);

    // The same reset as a sign-out: nothing of the account stays behind.
    EXPECT_EQ(session().page(), QStringLiteral("dashboard"));
    EXPECT_EQ(session().user_name(), QString());
    EXPECT_EQ(window().account()->user_email(), QStringLiteral("—"));
    EXPECT_FALSE(window().transactions()->transactions_loading());
    EXPECT_EQ(window().entry()->category_options(), QStringList{QStringLiteral("Geen categorie")});
    const auto stored = TokenStore::read_session_file(session_file());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored.value().refresh_token.has_value());
    EXPECT_EQ(stored.value().device_id.value_or(""), device_id);

    // Signing in again is a fresh start.
    sign_in(DemoData::username, DemoData::password);
    ASSERT_TRUE(wait_for([&] { return session().user_name() == QStringLiteral("demo"); }));
    EXPECT_EQ(session().screen(), QStringLiteral("dashboard"));
    EXPECT_EQ(session().auth_message(), QString());
}

TEST_F(SignInFlow, ResultsOfRequestsStartedBeforeSignOutAreDropped)
{
    // The dashboard's request for the user's details (the second one after a sign-in) is answered only after
    // the user has signed out, and then successfully, as an answer already on its way would be.
    std::atomic<int> calls{0};
    fake().on_call(
        "GET", "/api/userDetails",
        [&](const tellura::testing::LoggedRequest&) -> std::optional<tellura::testing::ScriptedResponse> {
            if (++calls != 2)
                return std::nullopt;
            return tellura::testing::ScriptedResponse::json(
                       200, {{"id", 1}, {"username", "previous-user"}, {"email", "previous@tellura.test"}})
                .held_back();
        });
    start();
    sign_in(DemoData::username, DemoData::password);
    // The sign-in's result reaches the window through the event loop, which a wait here must keep running.
    ASSERT_TRUE(wait_for([&] { return fake().held_count() == 1; }));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(window().dashboard()->dashboard_loading());

    window().request_logout();
    ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("login"); }));
    fake().release_held();
    settle();
    EXPECT_EQ(session().user_name(), QString());
    EXPECT_EQ(window().account()->user_email(), QStringLiteral("—"));
    EXPECT_FALSE(window().dashboard()->dashboard_loading());
}

TEST_F(SignInFlow, TheChosenLanguageIsStoredAndUsedOnTheNextStart)
{
    start();
    window().change_language(4);
    EXPECT_EQ(session().language_index(), 4);
    EXPECT_EQ(tellura::current_language(), 4);
    EXPECT_EQ(file_bytes(language_file()), "zh");
    EXPECT_EQ(item("title")->property("text").toString(), QStringLiteral("欢迎回来"));
    EXPECT_EQ(item("label")->property("text").toString(), QStringLiteral("登录 →"));

    stop();
    start({}, false);
    EXPECT_EQ(session().language_index(), 4);
    EXPECT_EQ(tellura::current_language(), 4);
    EXPECT_EQ(item("title")->property("text").toString(), QStringLiteral("欢迎回来"));

    // Back to Dutch for the tests that follow; the file says so too.
    window().change_language(0);
    EXPECT_EQ(file_bytes(language_file()), "nl");
    EXPECT_EQ(item("title")->property("text").toString(), QStringLiteral("Welkom terug"));
}

} // namespace
