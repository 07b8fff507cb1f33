// The self-tests that talk to the service, each run as the real program against the fake service.
#include "app/support/app_fixture.hpp"
#include "core/auth/token_store.hpp"
#include "core/format/dates.hpp"
#include "core/settings.hpp"
#include "fake_service/fake_service.hpp"
#include "selftest_program.hpp"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace tellura::test {
namespace {

using tellura::testing::ScriptedResponse;
using Json = nlohmann::json;

// Encodes a plain picture in memory. The result holds binary data, zero bytes included, so its
// length has to come from size() and not from a search for a terminator.
std::string png_bytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels; filling it makes the content, and with it the encoded
    // size, predictable.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Joins a fake service holding demo data with a program that has its own empty home folder and is
// pointed at that service. A test starts signed out; one that needs a session calls
// sign_in_demo_user() first, then runs a flag and checks both the printed text and the requests
// the fake recorded.
class ServiceSelftestTest : public AppFixture {
protected:
    ServiceSelftestTest()
        : AppFixture({.service = Service::demo_data})
    {
        program_.set_base_url(fake().base_url());
    }

    // A session on disk as the demo user's sign-in leaves it.
    void sign_in_demo_user()
    {
        // The fake issues the tokens itself, so it recognises them when the program sends them.
        const auto tokens = fake().state().issue_tokens(demo_.demo_user_id);
        // A failed assertion here leaves this helper only; the calling test continues and would
        // then report results for a signed-out program.
        ASSERT_TRUE(program_.sign_in(tokens.access_token, tokens.refresh_token, tokens.user_id));
    }

    // Each call starts a new process, but the home folder stays the same for the whole test.
    ProgramRun run(const char* flag) const { return program_.run({QString::fromLatin1(flag)}); }

    // Exactly these lines on standard output, nothing on standard error, status 0.
    static void expect_ok(const ProgramRun& run, const std::string& out, const char* name = "")
    {
        EXPECT_EQ(run.out, out) << name << "\n" << run;
        EXPECT_EQ(run.err, "") << name;
        EXPECT_EQ(run.status, 0) << name;
    }
    // Exactly this one line on standard error, nothing on standard output, status 1.
    static void expect_failure(const ProgramRun& run, const std::string& err_line)
    {
        EXPECT_EQ(run.out, "") << run;
        EXPECT_EQ(run.err, err_line + "\n") << run;
        EXPECT_EQ(run.status, 1);
    }

    std::size_t count_of(const char* method, const char* pattern) const
    {
        return fake().count(method, pattern);
    }

    SelftestProgram program_;
};

TEST_F(ServiceSelftestTest, LoginReportsEachOutcomeWithTheFallbackAccountOrTheVariables)
{
    struct Case {
        const char* name;
        // No value leaves the variable unset, while an empty string sets it to nothing; the first
        // and last cases depend on that difference.
        std::optional<QString> user;
        std::optional<QString> password;
        std::string line;
        std::string sent_user;
        bool session_stored;
    };
    // A refused sign-in or a two-factor request is a valid result of this self-test, so these
    // cases also expect status 0 and standard output. The empty account is sent as it is, which
    // shows that the fallback applies to an unset variable and not to an empty one.
    const Case cases[] = {
        {"neither variable set", std::nullopt, std::nullopt,
         "SELFTEST-LOGIN: Failure(\"Onjuiste gebruikersnaam of wachtwoord.\")",
         settings::kSelfTestFallbackUser, false},
        {"demo account", "demo", "demo-password", "SELFTEST-LOGIN: Success", "demo", true},
        {"two-factor account", "2fa@tellura.test", "demo-password", "SELFTEST-LOGIN: NeedsTwoFactor",
         "2fa@tellura.test", false},
        {"empty account", "", "demo-password",
         "SELFTEST-LOGIN: Failure(\"Gebruikersnaam en wachtwoord zijn verplicht.\")", "", false},
    };
    for (const Case& c : cases) {
        // A separate program, not program_, gives each case an empty home folder, so a session
        // stored by the demo account cannot make a later case look signed in.
        SelftestProgram program;
        program.set_base_url(fake().base_url());
        if (c.user) {
            program.set_env("TELLURA_TEST_USER", *c.user);
        }
        if (c.password) {
            program.set_env("TELLURA_TEST_PASS", *c.password);
        }
        // Forgets the previous case's requests, so the login examined below must come from this
        // run.
        fake().clear_requests();
        expect_ok(program.run({"--selftest-login"}), c.line + "\n", c.name);

        const auto login = fake().last_request("POST", "/auth/mobile/login");
        ASSERT_TRUE(login.has_value()) << c.name;
        // The default is a question mark because the last case expects an empty account: a missing
        // key would otherwise look the same as an empty value.
        EXPECT_EQ(login->json().value("userOrEmail", "?"), c.sent_user) << c.name;
        EXPECT_EQ(login->json().value("password", "?"),
                  c.password ? c.password->toStdString() : std::string(settings::kSelfTestFallbackPassword))
            << c.name;
        // Tokens reach the disk after a complete sign-in only; the two-factor answer leaves none.
        EXPECT_EQ(auth::TokenStore::load_from(program.session_file())->has_tokens(), c.session_stored)
            << c.name;
    }
}

TEST_F(ServiceSelftestTest, CrudCreatesUpdatesAndDeletesOneEntryWithoutCuttingItsId)
{
    sign_in_demo_user();
    // This id does not fit in 32 bits. Cut to that size, 5,000,000,000 would become 705,032,704,
    // and the printed id and the paths below would no longer match.
    fake().state().set_next_transaction_id(5'000'000'000);
    // The program works out its own date, so the comparison relies on both processes seeing the
    // same day.
    const std::string today = today_iso();

    expect_ok(run("--selftest-crud"), "SELFTEST-CRUD OK: tx #5000000000 aangemaakt + bewerkt + verwijderd\n");

    const auto created = fake().last_request("POST", "/api/transactions");
    ASSERT_TRUE(created.has_value());
    // Compares the whole body, so an additional or missing field fails as well as a wrong value.
    EXPECT_EQ(created->json(), (Json{{"type", "expense"},
                                     {"description", "ZZZ-SELFTEST (auto, verwijderd)"},
                                     {"amount", 0.01},
                                     {"date", today},
                                     {"recurrenceInterval", "none"}}));
    const auto updated = fake().last_request("PUT", "/api/transactions/5000000000");
    ASSERT_TRUE(updated.has_value());
    // The update carries just these three fields; type and recurrence are not sent again.
    EXPECT_EQ(updated->json(),
              (Json{{"description", "ZZZ-SELFTEST (gewijzigd)"}, {"amount", 0.02}, {"date", today}}));
    EXPECT_EQ(count_of("DELETE", "/api/transactions/5000000000"), 1u);
    // Searches the user's stored entries as text, which catches the entry under either of its two
    // descriptions.
    EXPECT_EQ(fake().state().transactions(demo_.demo_user_id).dump().find("ZZZ-SELFTEST"), std::string::npos);
}

TEST_F(ServiceSelftestTest, CrudStopsAtTheFirstFailure)
{
    // Nobody is signed in yet, so creating the entry is refused and no update follows.
    expect_failure(run("--selftest-crud"), "SELFTEST-CRUD FAIL: Niet ingelogd");
    EXPECT_EQ(count_of("PUT", "/api/transactions/*"), 0u);

    sign_in_demo_user();
    // Creating still goes to the fake's normal handling and succeeds; just the update is scripted
    // to fail. Its line shows the status, HTTP 500, and not the text from the body.
    fake().on("PUT", "/api/transactions/*", ScriptedResponse::json(500, Json{{"error", "Kapot."}}));
    expect_failure(run("--selftest-crud"), "SELFTEST-CRUD FAIL: HTTP 500");
    EXPECT_EQ(count_of("DELETE", "/api/transactions/*"), 0u) << "the created entry stays";
}

TEST_F(ServiceSelftestTest, SavingsFindsAndRemovesItsGoal)
{
    sign_in_demo_user();
    // Counted before the run: the program loads its list after adding a goal, so it reports one
    // more, and the count must be back at this value afterwards.
    const std::size_t goals = fake().state().goals(demo_.demo_user_id).size();

    expect_ok(run("--selftest-savings"), "SELFTEST-SAVINGS OK: " + std::to_string(goals + 1) +
                                             " doelen geladen, test-doel gevonden=true + verwijderd\n");
    const auto created = fake().last_request("POST", "/api/savings-goals");
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->json(), (Json{{"name", "ZZZ-SELFTEST doel"},
                                     {"targetAmount", 100},
                                     {"icon", "piggy-bank"},
                                     {"color", "#00B2B8"}}));
    EXPECT_EQ(fake().state().goals(demo_.demo_user_id).size(), goals);
    EXPECT_EQ(count_of("DELETE", "/api/savings-goals/*"), 1u);
}

TEST_F(ServiceSelftestTest, SavingsWithoutItsGoalInTheListStillPassesAndAFailureStopsIt)
{
    sign_in_demo_user();
    // The scripted answer hides the goal that was just created. With no matching entry in the list
    // there is no id to delete, so no DELETE is expected.
    fake().on("GET", "/api/savings-goals", ScriptedResponse::json(200, Json{{"goals", Json::array()}}));
    expect_ok(run("--selftest-savings"),
              "SELFTEST-SAVINGS OK: 0 doelen geladen, test-doel gevonden=false + verwijderd\n");
    EXPECT_EQ(count_of("DELETE", "/api/savings-goals/*"), 0u);

    // Now creating itself fails, and the service's own error text appears in the line.
    fake().on("POST", "/api/savings-goals", ScriptedResponse::json(422, Json{{"error", "Te veel doelen."}}));
    expect_failure(run("--selftest-savings"), "SELFTEST-SAVINGS FAIL: Te veel doelen.");
}

TEST_F(ServiceSelftestTest, ReceiptUploadSendsTheProgramsPictureAndCleansUp)
{
    sign_in_demo_user();
    const std::size_t receipts = fake().state().receipts(demo_.demo_user_id).size();
    // Fixes the id of the transaction that the upload creates, so the output and the DELETE path
    // can be written out exactly.
    fake().state().set_next_transaction_id(777);

    expect_ok(run("--selftest-receipt-upload"), "RECEIPT-UPLOAD OK: tx #777 geüpload, in lijst=true (" +
                                                    std::to_string(receipts + 1) +
                                                    " bonnetjes), opgeruimd\n");
    const auto upload = fake().last_request("POST", "/api/receipts/upload");
    ASSERT_TRUE(upload.has_value());
    const auto* file = upload->part("receipt");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->filename, "selftest.png");
    EXPECT_EQ(file->content_type, "image/png");
    // Data that is not a PNG would give an empty image, so the size check below also proves that
    // the upload can be decoded.
    const QImage picture = QImage::fromData(QByteArray::fromStdString(file->bytes), "PNG");
    EXPECT_EQ(picture.size(), QSize(512, 512));
    ASSERT_NE(upload->part("description"), nullptr);
    EXPECT_EQ(upload->part("description")->bytes, "ZZZ-SELFTEST bon");
    ASSERT_NE(upload->part("amount"), nullptr);
    EXPECT_EQ(upload->part("amount")->bytes, "0.01");
    ASSERT_NE(upload->part("date"), nullptr);
    EXPECT_EQ(upload->part("date")->bytes, today_iso());
    // The part must be absent altogether, not present and empty.
    EXPECT_EQ(upload->part("items"), nullptr);
    // Clean-up goes through the transaction, using the id returned by the upload.
    EXPECT_EQ(count_of("DELETE", "/api/transactions/777"), 1u);
}

TEST_F(ServiceSelftestTest, ReceiptUploadWithoutTransactionIdDeletesNothingAndAFailedUploadFails)
{
    expect_failure(run("--selftest-receipt-upload"), "RECEIPT-UPLOAD FAIL: Niet ingelogd");

    // Scripted routes answer without looking at the session, so the program gets through here
    // although it is still signed out. The answer lacks a transaction id, which is printed as 0
    // and must not lead to a DELETE.
    fake().on("POST", "/api/receipts/upload", ScriptedResponse::json(200, Json{{"success", true}}));
    fake().on("GET", "/api/receipts/list", ScriptedResponse::json(200, Json::array()));
    expect_ok(run("--selftest-receipt-upload"),
              "RECEIPT-UPLOAD OK: tx #0 geüpload, in lijst=false (0 bonnetjes), opgeruimd\n");
    // The pattern covers any path, so a DELETE for id 0 would be noticed too.
    EXPECT_EQ(count_of("DELETE", "*"), 0u);
}

TEST_F(ServiceSelftestTest, ReceiptsRawShowsTheStartOfTheBodyAsText)
{
    struct Case {
        const char* name;
        std::optional<std::string> body; // none: no route, so the unsigned-in request is refused
        std::string out;
    };
    // 599 letters and one euro sign make 600 characters but 602 bytes. The text after them must be
    // cut off, and the euro sign must survive whole.
    const std::string long_body = std::string(599, 'a') + "€ and what comes after";
    // A refusal is reported on standard output with status 0, the same as a body that could be
    // shown.
    const Case cases[] = {
        {"600 characters, the last outside ASCII", long_body,
         "RECEIPTS RAW: " + std::string(599, 'a') + "€\n"},
        {"an invalid byte", std::string("[\xff]"), "RECEIPTS RAW: [\xEF\xBF\xBD]\n"},
        {"refused", std::nullopt, "FAIL: kon afbeelding niet laden\n"},
    };
    for (const Case& c : cases) {
        // Without this the last case would still receive the previous case's body instead of a
        // refusal.
        fake().clear_routes();
        if (c.body) {
            fake().on("GET", "/api/receipts/list", ScriptedResponse::text(200, *c.body));
        }
        expect_ok(run("--selftest-receipts-raw"), c.out, c.name);
    }
}

TEST_F(ServiceSelftestTest, ThumbReportsTheFirstThreeReceiptsPictures)
{
    const std::string picture = png_bytes(40, 30);
    fake().on("GET", "/api/receipts/goed-thumb.png", ScriptedResponse::text(200, picture, "image/png"));
    // These 12 bytes are announced as a PNG but are not one: the fetch succeeds and the decoding
    // fails, giving bytes=12 decoded=FAIL.
    fake().on("GET", "/api/receipts/kapot.png", ScriptedResponse::text(200, "geen plaatje", "image/png"));
    struct Case {
        const char* name;
        Json receipts;
        std::string out;
    };
    // The second case separates null from empty: a null thumbnail path falls back to the receipt
    // path, kapot.png, while an empty one counts as no picture. The fourth receipt is included in
    // the count but not fetched. In the third case weg.png has no scripted route, so its fetch
    // fails.
    const Case cases[] = {
        {"no receipts", Json::array(), "SELFTEST-THUMB:\n0 bonnetjes\n"},
        {"decodable, no path, undecodable, not tried",
         Json::array({
             {{"transactionId", 1},
              {"description", "Goed"},
              {"thumbnailPath", "goed-thumb.png"},
              {"receiptPath", "goed.png"}},
             {{"transactionId", 2}, {"thumbnailPath", ""}, {"receiptPath", "goed.png"}},
             {{"transactionId", 3},
              {"description", "Kapot"},
              {"thumbnailPath", nullptr},
              {"receiptPath", "kapot.png"}},
             {{"transactionId", 4}, {"description", "Vierde"}, {"thumbnailPath", "goed-thumb.png"}},
         }),
         "SELFTEST-THUMB:\n4 bonnetjes\n"
         "  'Goed' path=goed-thumb.png bytes=" +
             std::to_string(picture.size()) +
             " decoded=40x30\n"
             "  '' geen thumbnail/receipt-path\n"
             "  'Kapot' path=kapot.png bytes=12 decoded=FAIL\n"},
        {"a picture that cannot be fetched",
         Json::array({{{"transactionId", 5}, {"thumbnailPath", "weg.png"}}}),
         "SELFTEST-THUMB:\n1 bonnetjes\n  fetch FAIL weg.png: kon afbeelding niet laden\n"},
    };
    for (const Case& c : cases) {
        fake().on("GET", "/api/receipts/list", ScriptedResponse::json(200, c.receipts));
        expect_ok(run("--selftest-thumb"), c.out, c.name);
    }
    EXPECT_EQ(count_of("GET", "/api/receipts/goed.png"), 0u) << "an empty thumbnail path is not replaced";
}

TEST_F(ServiceSelftestTest, InzichtRunsAllThreeCallsAndReportsEach)
{
    const std::string year = std::to_string(today_date().year);
    // The inner objects are nearly empty because the self-test reports just how many there are.
    // The totals exercise the formatting: 29627.654 becomes 29627.65 and -12.5 becomes -12.50.
    const Json forecast = {
        {"months", Json::array({{{"month", 1}}, {{"month", 2}}})},
        {"yearTotals",
         {{"totalIncome", 41038}, {"totalExpenses", 29627.654}, {"totalNet", -12.5}, {"savingsRate", 28}}},
        {"categoryBreakdown", Json::array({{{"name", "Wonen"}}, {{"name", "Eten"}}, {{"name", "Auto"}}})}};
    const std::string forecast_line = "FORECAST OK: 2 maanden, inkomsten €41038.00, kosten €29627.65, netto "
                                      "€-12.50, spaarquote 28%, 3 categorieën\n";
    struct Case {
        const char* name;
        std::optional<ScriptedResponse> forecast, health, insights; // none: the unsigned-in service answers
        std::string out;
    };
    // The three calls are independent, so a failure of one does not stop the next, and the run
    // ends with status 0. An error answer shows the service's text, while insights given as the
    // number 5 cannot be decoded and yields a general message.
    const Case cases[] = {
        {"all answer", ScriptedResponse::json(200, forecast),
         ScriptedResponse::json(200, Json{{"score", 69},
                                          {"labelKey", "good"},
                                          {"factors", Json::array({Json::object(), Json::object()})}}),
         ScriptedResponse::json(
             200, Json{{"insights", Json::array({Json::object(), Json::object(), Json::object()})}}),
         forecast_line + "HEALTH OK: score 69 (good), 2 factoren\nINSIGHTS OK: 3 inzichten\n"},
        {"a refusal and an undecodable answer", ScriptedResponse::json(200, forecast),
         ScriptedResponse::json(500, Json{{"error", "Kapot."}}),
         ScriptedResponse::json(200, Json{{"insights", 5}}),
         forecast_line + "HEALTH FAIL: Kapot.\nINSIGHTS FAIL: Er ging iets mis. Probeer het opnieuw.\n"},
        {"not signed in", std::nullopt, std::nullopt, std::nullopt,
         "FORECAST FAIL: Niet ingelogd\nHEALTH FAIL: Niet ingelogd\nINSIGHTS FAIL: Niet ingelogd\n"},
    };
    for (const Case& c : cases) {
        fake().clear_routes();
        // Makes the counts below apply to this case alone; without it the second case would find
        // two requests.
        fake().clear_requests();
        if (c.forecast) {
            fake().on("GET", "/api/forecast/inzicht", *c.forecast);
        }
        if (c.health) {
            fake().on("GET", "/api/financial-health", *c.health);
        }
        if (c.insights) {
            fake().on("GET", "/api/transactions/insights", *c.insights);
        }
        expect_ok(run("--selftest-inzicht"), c.out, c.name);
        // The routes are scripted without a query, yet the requests must carry the current year,
        // also when the call is refused.
        EXPECT_EQ(count_of("GET", ("/api/forecast/inzicht?year=" + year).c_str()), 1u) << c.name;
        EXPECT_EQ(count_of("GET", ("/api/transactions/insights?year=" + year).c_str()), 1u) << c.name;
    }
}

TEST_F(ServiceSelftestTest, ListsCountsAndTotalsTheGroupsOfBothPages)
{
    auto& state = fake().state();
    // A new account holds nothing but the seeds below, so the totals do not depend on the demo
    // data.
    const std::int64_t user = state.add_account(
        {.username = "lijst", .email = "lijst@tellura.test", .password = "Wachtwoord-2024!"});
    // Recurring costs add up to 1250 + 30.5 = 1280.50 and one-off costs to 10.005 + 0.005 = 10.01.
    // The archived savings entry counts among the costs, and archived entries appear in their own
    // group alone. The groups hold 2 + 2 + 1 and 1 + 0 + 1 entries, 7 together.
    const testing::TransactionSeed seeds[] = {
        {.description = "Huur", .amount = 1250, .date = "2025-01-01", .recurrence = "maandelijks"},
        {.description = "Sport", .amount = 30.5, .date = "2025-01-05", .recurrence = "wekelijks"},
        {.description = "Koffie", .amount = 10.005, .date = "2025-02-01"},
        {.description = "Thee", .amount = 0.005, .date = "2025-02-02"},
        {.type = "savings",
         .description = "Spaarpot",
         .amount = 99.99,
         .date = "2024-05-05",
         .archived = true},
        {.type = "income",
         .description = "Salaris",
         .amount = 3000,
         .date = "2025-01-25",
         .recurrence = "maandelijks"},
        {.type = "income",
         .description = "Huis",
         .amount = 1234567.8,
         .date = "2024-03-03",
         .archived = true},
    };
    for (const auto& seed : seeds) {
        state.add_transaction(user, seed);
    }
    const auto tokens = state.issue_tokens(user);
    ASSERT_TRUE(program_.sign_in(tokens.access_token, tokens.refresh_token, tokens.user_id));

    expect_ok(
        run("--selftest-lists"),
        "SELFTEST-LISTS OK: 7 transacties totaal\n"
        "  KOSTEN   → herhalend 2 (tot € 1.280,50), eenmalig 2 (tot € 10,01), gearchiveerd 1 (tot € 99,99)\n"
        "  INKOMSTEN → herhalend 1 (tot € 3.000,00), eenmalig 0 (tot € 0,00), gearchiveerd 1 (tot "
        "€ 1.234.567,80)\n");
    // A single request that includes archived entries supplies the groups of both pages.
    EXPECT_EQ(count_of("GET", "/api/transactions/all?includeArchived=1"), 1u);
}

TEST_F(ServiceSelftestTest, ListsFailsWithTheErrorTextAndItsDiagnosticForm)
{
    // This failure has no detail of its own, so the diagnostic form is the bare variant name.
    expect_failure(run("--selftest-lists"), "SELFTEST-LISTS FAIL: Niet ingelogd | detail: Unauthorized");

    sign_in_demo_user();
    fake().on("GET", "/api/transactions/all", ScriptedResponse::json(500, Json{{"error", "Kapot \"nu\"."}}));
    // The same message appears twice: first as the service sent it, then in the diagnostic form,
    // where its inner quotes are escaped.
    expect_failure(run("--selftest-lists"),
                   "SELFTEST-LISTS FAIL: Kapot \"nu\". | detail: Server { status: 500, message: \"Kapot "
                   "\\\"nu\\\".\" }");
}

} // namespace
} // namespace tellura::test
