// The account page's three forms: validation in the current language, and what each request does.
#include "app/handlers/account_handlers.hpp"
#include "app/support/app_fixture.hpp"
#include "core/format/budget_month.hpp"
#include "core/text/text_table.hpp"

namespace {

using namespace tellura::app;
using tellura::testing::ScriptedResponse;

// A null `key` means the input must be accepted; otherwise it is the exact Dutch text expected.
// The password test shares this type and leaves `email` blank, since it passes a fixed current
// password instead.
struct ValidationCase {
    const char* name;
    const char* email;
    const char* password;
    const char* key; // nullptr: accepted
};

} // namespace

// The address is checked before the password: in the second row both are wrong and the email
// message is the one expected. The last two rows fix how lenient the check is, as a lone "@"
// passes and a password of spaces is not trimmed to nothing.
TEST(AccountValidation, EmailChange)
{
    const ValidationCase cases[] = {
        {"valid", "anna@voorbeeld.nl", "geheim", nullptr},
        {"no at sign, whatever the password", "anna.voorbeeld.nl", "", "Vul een geldig e-mailadres in."},
        {"empty", "", "geheim", "Vul een geldig e-mailadres in."},
        {"empty password", "anna@voorbeeld.nl", "", "Vul je huidige wachtwoord in ter bevestiging."},
        {"password of spaces counts", "anna@voorbeeld.nl", "   ", nullptr},
        {"at sign alone is enough here", "@", "x", nullptr},
    };
    for (const ValidationCase& c : cases) {
        const auto problem = email_change_problem(c.email, c.password);
        // Accepted cases are tested on the optional itself. In the other branch `value_or` turns a
        // wrongly accepted input into "(accepted)", so the failure shows a readable mismatch
        // instead of reading an empty optional.
        if (c.key == nullptr)
            EXPECT_FALSE(problem) << c.name;
        else
            EXPECT_EQ(problem.value_or("(accepted)"), c.key) << c.name;
    }
}

// The rows separate three ways of counting. Eleven accented letters are 22 bytes and eleven emoji
// are 22 UTF-16 units, so a limit of 12 on either of those would let them through; both must be
// refused. Six accented letters plus "abcdef" make exactly 12 and pass.
TEST(AccountValidation, PasswordLengthCountsCharactersNotBytes)
{
    const ValidationCase cases[] = {
        {"eleven", "", "abcdefghijk", "Nieuw wachtwoord moet minstens 12 tekens zijn."},
        {"eleven accented, 22 bytes", "", "ééééééééééé", "Nieuw wachtwoord moet minstens 12 tekens zijn."},
        {"twelve with accents", "", "ééééééabcdef", nullptr},
        {"twelve spaces", "", "            ", nullptr},
        {"eleven outside the BMP (22 UTF-16 units)", "", "😀😀😀😀😀😀😀😀😀😀😀",
         "Nieuw wachtwoord moet minstens 12 tekens zijn."},
    };
    for (const ValidationCase& c : cases) {
        // The current password is non-empty here, so the length rule is what decides. The check
        // after the loop covers the reverse: a long enough new password is still refused when the
        // current one is empty.
        const auto problem = password_change_problem(QStringLiteral("oud"), QString::fromUtf8(c.password));
        if (c.key == nullptr)
            EXPECT_FALSE(problem) << c.name;
        else
            EXPECT_EQ(problem.value_or("(accepted)"), c.key) << c.name;
    }
    EXPECT_EQ(password_change_problem(QString(), QStringLiteral("lang-genoeg-wachtwoord")).value_or(""),
              "Vul je huidige wachtwoord in.");
}

// Outer spaces, one plus sign and leading zeros are accepted, and "031" is read as decimal 31.
// Text that is no whole number, or one too large to hold, becomes 0. As 0 is outside 1 to 31, the
// range check refuses it without a separate parse error.
TEST(AccountValidation, StartDayText)
{
    struct Case {
        const char* text;
        std::int64_t day;
    };
    const Case cases[] = {{"15", 15},  {" 15 ", 15},
                          {"+15", 15}, {"031", 31},
                          {"1", 1},    {"0", 0},
                          {"32", 32},  {"-3", -3},
                          {"1.5", 0},  {"abc", 0},
                          {"", 0},     {"1 5", 0},
                          {"+-1", 0},  {"99999999999999999999", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(start_day_of_text(c.text), c.day) << '"' << c.text << '"';
        EXPECT_EQ(start_day_problem(c.day).has_value(), c.day < 1 || c.day > 31) << '"' << c.text << '"';
    }
}

class AccountHandlers : public tellura::test::AppFixture {
protected:
    // The handlers get the fixture's load context plus a month cell made here, so a successful
    // save can reload the dashboard. The cell starts at March 2024.
    AccountHandlers()
        : AppFixture({.service = Service::signed_in, .workers = 2, .window = true})
    {
        context_.load = load_context();
        context_.dashboard_month = std::make_shared<YearMonthCell>(tellura::YearMonth{2024, 3});
    }

    AccountState& account() { return *window().account(); }
    QString message() { return account().profile_message(); }
    bool is_error() { return account().profile_message_is_error(); }
    // Reading the user details is part of a dashboard load, so this count shows whether a handler
    // started a reload.
    std::size_t details_reads() { return fake().count("GET", "/api/userDetails"); }

    AccountHandlerContext context_;
};

// Each refusal is checked straight after the call with no waiting, so the handlers must validate
// and write the message before they return.
TEST_F(AccountHandlers, RefusalsShowInTheCurrentLanguageAndSendNothing)
{
    struct Case {
        std::int32_t language;
        const char* expected;
    };
    for (const Case c : {Case{tellura::kLanguageDutch, "Kies een dag tussen 1 en 31."},
                         Case{tellura::kLanguageEnglish, "Choose a day between 1 and 31."}}) {
        // The language changes between two calls on the same window, so the text has to be looked
        // up when the refusal happens, not when the window is built.
        tellura::set_current_language(c.language);
        on_save_period_start_day(context_, window(), QStringLiteral("32"));
        EXPECT_EQ(message(), QString::fromUtf8(c.expected));
        EXPECT_TRUE(is_error());
    }
    tellura::set_current_language(tellura::kLanguageEnglish);
    on_change_email(context_, window(), QStringLiteral("anna"), QStringLiteral("x"));
    EXPECT_EQ(message(), "Enter a valid email address.");
    on_change_email(context_, window(), QStringLiteral("anna@nieuw.nl"), QString());
    EXPECT_EQ(message(), "Enter your current password to confirm.");
    on_change_password(context_, window(), QString(), QStringLiteral("lang-genoeg-wachtwoord"));
    EXPECT_EQ(message(), "Enter your current password.");
    on_change_password(context_, window(), QStringLiteral("oud"), QStringLiteral("kort"));
    EXPECT_EQ(message(), "New password must be at least 12 characters.");
    // Work still queued gets its chance to run first; otherwise a request sent late would go
    // unnoticed by the check on the empty log.
    settle();
    EXPECT_TRUE(fake().requests().empty());
}

TEST_F(AccountHandlers, StartDayIsSentAsAnIntegerWrittenBackAndTheDashboardReloads)
{
    on_save_period_start_day(context_, window(), QStringLiteral(" 015 "));
    // The busy text is there as soon as the handler returns, before the service has answered.
    EXPECT_EQ(message(), "Bezig…");
    EXPECT_FALSE(is_error());
    ASSERT_TRUE(wait_for([&] { return message() == "Periode-instelling opgeslagen."; }));
    EXPECT_FALSE(is_error());

    const auto sent = fake().last_request("POST", "/api/setCustomPeriod");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->json(), (nlohmann::json{{"startDay", 15}}));
    // The field was submitted as " 015 " and now shows the parsed number, so what the user sees
    // matches what was sent.
    EXPECT_EQ(account().period_start_day_text(), "15");
    EXPECT_EQ(tellura::period_start_day(), 15);
    ASSERT_TRUE(wait_for([&] { return details_reads() == 1; }));
    // The reload is followed to its end, so it is not still running when the test finishes.
    EXPECT_TRUE(wait_for([&] { return !window().dashboard()->dashboard_loading(); }));
}

// Trimming has to cover the no-break space at the end as well as plain spaces. The password goes
// out exactly as entered.
TEST_F(AccountHandlers, EmailIsSentTrimmedAndTheDashboardShowsTheNewAddress)
{
    on_change_email(context_, window(), QStringLiteral("  anna@nieuw.nl \u00A0"),
                    QStringLiteral("Wachtwoord-2024!"));
    ASSERT_TRUE(wait_for([&] { return account().user_email() == "anna@nieuw.nl"; }));
    EXPECT_FALSE(is_error());
    const auto sent = fake().last_request("POST", "/api/updateEmail");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->json(),
              (nlohmann::json{{"currentPassword", "Wachtwoord-2024!"}, {"email", "anna@nieuw.nl"}}));
}

TEST_F(AccountHandlers, RefusedChangeShowsTheServiceMessageAndDoesNotReload)
{
    // The password is wrong but not empty, so the form's own checks pass and the refusal has to
    // come from the service.
    on_change_email(context_, window(), QStringLiteral("anna@nieuw.nl"), QStringLiteral("fout"));
    ASSERT_TRUE(wait_for([&] { return message() == "Huidig wachtwoord klopt niet."; }));
    EXPECT_TRUE(is_error());
    settle();
    EXPECT_EQ(details_reads(), 0u);
}

TEST_F(AccountHandlers, PasswordChangeReloadsNothing)
{
    on_change_password(context_, window(), QStringLiteral("Wachtwoord-2024!"),
                       QStringLiteral("ééééééabcdef"));
    // Waiting for the busy text to go, not for the success text, lets a failure end the wait too;
    // the next check then prints the message that came instead.
    ASSERT_TRUE(wait_for([&] { return !message().startsWith("Bezig"); }));
    EXPECT_FALSE(is_error()) << message().toStdString();
    EXPECT_EQ(fake().state().password_of(user_id_), "ééééééabcdef");
    settle();
    EXPECT_EQ(details_reads(), 0u);
}

TEST_F(AccountHandlers, NetworkFailureIsDutchInEveryLanguage)
{
    tellura::set_current_language(tellura::kLanguageEnglish);
    // With the service stopped before the submit, the request itself fails. The busy text is still
    // English while the failure text is Dutch.
    fake().stop();
    on_save_period_start_day(context_, window(), QStringLiteral("15"));
    EXPECT_EQ(message(), "Working…");
    ASSERT_TRUE(wait_for([&] { return message() != "Working…"; }));
    EXPECT_EQ(message(), "Geen verbinding — controleer je internet en probeer opnieuw.");
    EXPECT_TRUE(is_error());
    // The start day stays at 1, so a new day must not be stored before the service has accepted
    // it.
    EXPECT_EQ(tellura::period_start_day(), 1);
}

TEST_F(AccountHandlers, SecondSubmitOfAFormWhileItRunsIsIgnored)
{
    fake().hold_requests("/api/setCustomPeriod");
    on_save_period_start_day(context_, window(), QStringLiteral("15"));
    ASSERT_TRUE(fake().wait_for_held(1));
    // "abc" would be refused if it were validated. The busy text staying put shows that the check
    // for a running request comes before validation.
    on_save_period_start_day(context_, window(), QStringLiteral("abc"));
    EXPECT_EQ(message(), "Bezig…") << "the running request keeps the line";
    // Another form is not held up by it.
    on_change_password(context_, window(), QString(), QString());
    EXPECT_EQ(message(), "Vul je huidige wachtwoord in.");
    fake().release_held();
    ASSERT_TRUE(wait_for([&] { return message() == "Periode-instelling opgeslagen."; }));
    EXPECT_EQ(fake().count("POST", "/api/setCustomPeriod"), 1u);

    // After sign-out a request of the previous user no longer blocks the form.
    fake().hold_requests("/api/setCustomPeriod");
    on_save_period_start_day(context_, window(), QStringLiteral("16"));
    ASSERT_TRUE(fake().wait_for_held(1));
    // Ending the session while the second save is held leaves that request without its user. The
    // "0" that follows must reach validation, which shows the form is free again.
    scope_->end();
    on_save_period_start_day(context_, window(), QStringLiteral("0"));
    EXPECT_EQ(message(), "Kies een dag tussen 1 en 31.");
    fake().release_held();
}
