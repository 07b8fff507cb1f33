#include "core/api/api_client.hpp"
#include "core/api/endpoints/user.hpp"
#include "core/auth/auth_repository.hpp"
#include "core/platform/data_protection.hpp"
#include "core/support/log_capture.hpp"
#include "core/support/read_only_folder.hpp"
#include "core/support/scratch_folder.hpp"
#include "fake_service/fake_service.hpp"

#include <filesystem>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <ostream>
#include <thread>

namespace tellura::auth {

void PrintTo(const LoginOutcome& outcome, std::ostream* out)
{
    static constexpr const char* kKinds[] = {"Success", "NeedsTwoFactor", "Failure"};
    *out << kKinds[static_cast<int>(outcome.kind)] << "(\"" << outcome.message << "\""
         << (outcome.ends_two_factor ? ", ends the two-factor step" : "") << ")";
}

namespace {

namespace fs = std::filesystem;
using testing::AccountSeed;
using testing::FakeService;
using testing::ScriptedResponse;

constexpr const char* kLoginPath = "/auth/mobile/login";
constexpr const char* kVerifyPath = "/auth/mobile/2fa/verify";
constexpr const char* kLogoutPath = "/auth/mobile/logout";

class AuthRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        anna_id_ = svc_.state().add_account(
            {.username = "anna", .email = "anna@example.test", .password = "anna-password-1"});
        bob_id_ = svc_.state().add_account({.username = "bob",
                                            .email = "bob@example.test",
                                            .password = "bob-password-1",
                                            .two_factor_code = "654321"});
    }

    fs::path session_file() const { return scratch_.path() / "data" / "session.bin"; }

    // The repository as start-up builds it: from whatever the session file holds now.
    std::shared_ptr<AuthRepository> start(std::string base_url = {})
    {
        store_ = TokenStore::load_from(session_file());
        client_ = std::make_shared<api::ApiClient>(store_, base_url.empty() ? svc_.base_url() : base_url);
        return AuthRepository::create(client_);
    }

    // The session as the file holds it, not as the store remembers it.
    SessionData saved_session() const { return TokenStore::read_session_file(session_file()).value(); }

    test::ScratchFolder scratch_;
    test::ScopedEnv computer_name_{"COMPUTERNAME", "TEST-PC"};
    FakeService svc_;
    std::int64_t anna_id_ = 0;
    std::int64_t bob_id_ = 0;
    std::shared_ptr<TokenStore> store_;
    std::shared_ptr<api::ApiClient> client_;
};

TEST_F(AuthRepositoryTest, StartsFromTheStoredSessionWithoutAskingTheService)
{
    EXPECT_EQ(start()->auth_state(), AuthState::logged_out());

    ASSERT_TRUE(store_->set_tokens("acc", "ref", 1, 77).ok());
    EXPECT_EQ(start()->auth_state(), AuthState::logged_in(77));

    ASSERT_TRUE(store_->set_tokens("acc", "ref", 1, 0).ok());
    EXPECT_EQ(start()->auth_state(), AuthState::logged_in(0));

    ASSERT_TRUE(store_->set_tokens("acc", "", 1, 77).ok());
    EXPECT_EQ(start()->auth_state(), AuthState::logged_out());

    EXPECT_TRUE(svc_.requests().empty());
}

TEST_F(AuthRepositoryTest, SignInSendsTheCredentialsAndDeviceAndSavesTheSession)
{
    auto repo = start();
    EXPECT_EQ(repo->login("anna", "anna-password-1"), LoginOutcome::success());
    EXPECT_EQ(repo->auth_state(), AuthState::logged_in(anna_id_));

    const auto request = svc_.last_request("POST", kLoginPath);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->has_header("Authorization"));
    EXPECT_EQ(request->json(), (nlohmann::json{{"userOrEmail", "anna"},
                                               {"password", "anna-password-1"},
                                               {"deviceId", store_->device_id()},
                                               {"deviceName", "TEST-PC (Tellura Desktop)"}}));

    const SessionData saved = saved_session();
    EXPECT_TRUE(saved.access_token && saved.access_token->starts_with("at_"));
    EXPECT_TRUE(saved.refresh_token && saved.refresh_token->starts_with("rt_"));
    EXPECT_EQ(saved.user_id, anna_id_);
    EXPECT_EQ(saved.device_id, store_->device_id());
    // The fake's tokens live 900 s.
    EXPECT_NEAR(static_cast<double>(saved.access_token_exp_ms - now_ms()), 900'000.0, 5'000.0);

    // The saved session is usable by the calls.
    EXPECT_TRUE(api::get_user_details(*client_).ok());
}

TEST_F(AuthRepositoryTest, FirstSignInSavesTheDeviceIdBeforeTheRequestAndTheTokensAfterIt)
{
    auto repo = start();
    ASSERT_FALSE(fs::exists(session_file()));
    svc_.hold_requests(kLoginPath);
    auto outcome =
        std::async(std::launch::async, [&] { return repo->login("anna@example.test", "anna-password-1"); });
    ASSERT_TRUE(svc_.wait_for_held(1));

    const SessionData while_asking = saved_session();
    ASSERT_TRUE(while_asking.device_id);
    EXPECT_FALSE(while_asking.access_token);
    EXPECT_EQ(svc_.last_request("POST", kLoginPath)->json()["deviceId"], *while_asking.device_id);

    svc_.release_held();
    EXPECT_EQ(outcome.get(), LoginOutcome::success());
    const SessionData after = saved_session();
    EXPECT_EQ(after.device_id, while_asking.device_id);
    EXPECT_TRUE(after.access_token);
}

TEST_F(AuthRepositoryTest, WrongPasswordShowsTheServiceTextAndChangesNothingButTheDeviceId)
{
    auto repo = start();
    EXPECT_EQ(repo->login("anna", "wrong"), LoginOutcome::failure("Onjuiste gebruikersnaam of wachtwoord."));
    EXPECT_EQ(repo->auth_state(), AuthState::logged_out());
    const SessionData saved = saved_session();
    EXPECT_FALSE(saved.access_token);
    EXPECT_TRUE(saved.device_id);
}

TEST_F(AuthRepositoryTest, TwoFactorKeepsThePendingTokenInMemoryUntilTheRightCode)
{
    auto repo = start();
    EXPECT_EQ(repo->verify_two_factor("654321"), LoginOutcome::two_factor_ended("Geen 2FA-sessie actief"));
    EXPECT_EQ(svc_.count("POST", kVerifyPath), 0u);

    EXPECT_EQ(repo->login("bob", "bob-password-1"), LoginOutcome::needs_two_factor());
    EXPECT_EQ(repo->auth_state(), AuthState::two_factor_required());
    EXPECT_FALSE(store_->has_tokens());
    const std::string file = test::file_content(session_file());
    const std::string plain = platform::unprotect_data(file, session_file()).value();
    EXPECT_EQ(plain.find("p2fa_"), std::string::npos);

    // A wrong code leaves everything as it was, so another code can be tried.
    EXPECT_EQ(repo->verify_two_factor("000000"), LoginOutcome::failure("Onjuiste verificatiecode."));
    EXPECT_EQ(repo->auth_state(), AuthState::two_factor_required());

    EXPECT_EQ(repo->verify_two_factor("654321"), LoginOutcome::success());
    EXPECT_EQ(repo->auth_state(), AuthState::logged_in(bob_id_));
    EXPECT_EQ(saved_session().user_id, bob_id_);
    EXPECT_TRUE(saved_session().access_token);

    const auto requests = svc_.requests();
    ASSERT_EQ(requests.size(), 3u);
    const std::string pending = requests[1].json()["pending2faToken"];
    EXPECT_TRUE(pending.starts_with("p2fa_"));
    EXPECT_EQ(requests[1].json(), (nlohmann::json{{"pending2faToken", pending}, {"code", "000000"}}));
    EXPECT_EQ(requests[2].json(), (nlohmann::json{{"pending2faToken", pending}, {"code", "654321"}}));
    EXPECT_FALSE(requests[2].has_header("Authorization"));

    // The pending token is gone once used.
    EXPECT_EQ(repo->verify_two_factor("654321"), LoginOutcome::two_factor_ended("Geen 2FA-sessie actief"));
    EXPECT_EQ(svc_.count("POST", kVerifyPath), 2u);
}

// The pending sign-in lives as long as the service's answer said. Once that has passed, a code is not even
// sent: the service could only call it expired. The step ends, and a new sign-in works.
TEST_F(AuthRepositoryTest, ASecondStepPastItsLifetimeEndsWithoutAsking)
{
    using namespace std::chrono;
    svc_.state().set_two_factor_lifetime(1s);
    auto repo = start();
    const auto asked = steady_clock::now();
    ASSERT_EQ(repo->login("bob", "bob-password-1"), LoginOutcome::needs_two_factor());
    const auto deadline = repo->two_factor_deadline();
    ASSERT_TRUE(deadline);
    EXPECT_GE(*deadline, asked + 1s);
    EXPECT_LE(*deadline, steady_clock::now() + 1s);
    EXPECT_EQ(repo->end_lapsed_two_factor(), std::nullopt);
    EXPECT_EQ(repo->verify_two_factor("000000"), LoginOutcome::failure("Onjuiste verificatiecode."));
    EXPECT_EQ(repo->auth_state(), AuthState::two_factor_required());

    // The lifetime itself has to pass.
    std::this_thread::sleep_until(*deadline);
    EXPECT_EQ(repo->verify_two_factor("654321"), LoginOutcome::two_factor_ended("2FA-sessie verlopen"));
    EXPECT_EQ(svc_.count("POST", kVerifyPath), 1u);
    EXPECT_EQ(repo->auth_state(), AuthState::logged_out());
    EXPECT_EQ(repo->two_factor_deadline(), std::nullopt);
    EXPECT_EQ(repo->end_lapsed_two_factor(), std::nullopt);

    svc_.state().set_two_factor_lifetime(300s);
    ASSERT_EQ(repo->login("bob", "bob-password-1"), LoginOutcome::needs_two_factor());
    EXPECT_EQ(repo->verify_two_factor("654321"), LoginOutcome::success());
    EXPECT_EQ(repo->auth_state(), AuthState::logged_in(bob_id_));
}

// The service ends a pending sign-in before its time (after too many wrong codes): its answer to the next
// code, the right one included, ends the step with the service's text.
TEST_F(AuthRepositoryTest, ASecondStepTheServiceCallsExpiredEnds)
{
    auto repo = start();
    ASSERT_EQ(repo->login("bob", "bob-password-1"), LoginOutcome::needs_two_factor());
    while (svc_.state().live_two_factor_sign_ins() > 0) {
        ASSERT_LT(svc_.count("POST", kVerifyPath), 10u);
        EXPECT_EQ(repo->verify_two_factor("000000"), LoginOutcome::failure("Onjuiste verificatiecode."));
        EXPECT_EQ(repo->auth_state(), AuthState::two_factor_required());
    }
    EXPECT_EQ(repo->verify_two_factor("654321"), LoginOutcome::two_factor_ended("2FA-sessie verlopen"));
    EXPECT_EQ(repo->auth_state(), AuthState::logged_out());
    EXPECT_EQ(repo->two_factor_deadline(), std::nullopt);
    const std::size_t sent = svc_.count("POST", kVerifyPath);
    EXPECT_EQ(repo->verify_two_factor("654321"), LoginOutcome::two_factor_ended("Geen 2FA-sessie actief"));
    EXPECT_EQ(svc_.count("POST", kVerifyPath), sent);
}

// Without a usable lifetime in the answer nothing lapses on its own; the service's answer still decides.
TEST_F(AuthRepositoryTest, ASecondStepWithoutALifetimeHasNoDeadline)
{
    for (const nlohmann::json& lifetime : {nlohmann::json(), nlohmann::json(0), nlohmann::json(-5)}) {
        SCOPED_TRACE(lifetime.dump());
        nlohmann::json answer = {{"requires2FA", true}, {"pending2faToken", "p2fa_x"}};
        if (!lifetime.is_null())
            answer["pending2faExpiresIn"] = lifetime;
        svc_.clear_routes();
        svc_.on("POST", kLoginPath, ScriptedResponse::json(200, answer));
        auto repo = start();
        ASSERT_EQ(repo->login("bob", "bob-password-1"), LoginOutcome::needs_two_factor());
        EXPECT_EQ(repo->two_factor_deadline(), std::nullopt);
        EXPECT_EQ(repo->end_lapsed_two_factor(), std::nullopt);
        EXPECT_EQ(repo->auth_state(), AuthState::two_factor_required());
    }
}

TEST_F(AuthRepositoryTest, AnswersOfTheWrongShapeFailWithoutStoringAnything)
{
    const nlohmann::json tokens = {
        {"accessToken", "a"}, {"refreshToken", "r"}, {"accessTokenExpiresIn", 900}};
    const nlohmann::json user = {{"id", 5}, {"username", "x"}, {"email", "x@y"}};
    auto with = [&tokens](const char* key, nlohmann::json value) {
        nlohmann::json body = tokens;
        body[key] = std::move(value);
        return body;
    };
    struct Case {
        const char* name;
        ScriptedResponse answer;
        LoginOutcome outcome;
        AuthState state;
    };
    const Case cases[] = {
        {"two-factor without a pending token",
         ScriptedResponse::json(200, {{"requires2FA", true}, {"success", true}}),
         LoginOutcome::failure("Onverwacht 2FA-antwoord van de server"), AuthState::logged_out()},
        {"success without user", ScriptedResponse::json(200, with("success", true)),
         LoginOutcome::failure("Onverwacht antwoord van de server"), AuthState::logged_out()},
        {"tokens and user but no success", ScriptedResponse::json(200, with("user", user)),
         LoginOutcome::failure("Onverwacht antwoord van de server"), AuthState::logged_out()},
        {"success without expiry",
         ScriptedResponse::json(
             200, {{"success", true}, {"accessToken", "a"}, {"refreshToken", "r"}, {"user", user}}),
         LoginOutcome::failure("Onverwacht antwoord van de server"), AuthState::logged_out()},
        {"body that is no JSON", ScriptedResponse::text(200, "<html>"),
         LoginOutcome::failure("Er ging iets mis. Probeer het opnieuw."), AuthState::logged_out()},
        {"refusal without a message", ScriptedResponse::empty(503), LoginOutcome::failure("HTTP 503"),
         AuthState::logged_out()},
        {"second factor asked without success",
         ScriptedResponse::json(200, {{"requires2FA", true}, {"success", false}, {"pending2faToken", "p"}}),
         LoginOutcome::needs_two_factor(), AuthState::two_factor_required()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        svc_.clear_routes();
        svc_.on("POST", kLoginPath, c.answer);
        auto repo = start();
        EXPECT_EQ(repo->login("anna", "anna-password-1"), c.outcome);
        EXPECT_EQ(repo->auth_state(), c.state);
        EXPECT_FALSE(saved_session().access_token);
    }
}

TEST_F(AuthRepositoryTest, NoConnectionGivesTheConnectionText)
{
    std::string closed_url;
    {
        FakeService gone;
        closed_url = gone.base_url();
    }
    auto repo = start(closed_url);
    EXPECT_EQ(repo->login("anna", "anna-password-1"),
              LoginOutcome::failure("Geen verbinding — controleer je internet en probeer opnieuw."));
    EXPECT_EQ(repo->auth_state(), AuthState::logged_out());
}

TEST_F(AuthRepositoryTest, SessionThatCannotBeSavedFailsButKeepsTheTokensForThisRun)
{
    // A folder where the session file should be: the file cannot be replaced.
    fs::create_directories(session_file());
    auto repo = start();
    EXPECT_EQ(repo->login("bob", "bob-password-1"), LoginOutcome::needs_two_factor());

    EXPECT_EQ(repo->verify_two_factor("654321"),
              LoginOutcome::failure("Kon sessie niet opslaan: write session file"));
    EXPECT_EQ(repo->auth_state(), AuthState::two_factor_required());
    EXPECT_TRUE(store_->has_tokens());
    EXPECT_TRUE(api::get_user_details(*client_).ok());
}

// No save of the session fails unnoticed: each road that saves logs one warning with the reason, and never
// what the session holds.
TEST_F(AuthRepositoryTest, EveryFailedSessionSaveIsLoggedOnceWithItsReason)
{
    fs::create_directories(session_file().parent_path());
    const test::ScopedReadOnlyFolder read_only(session_file().parent_path());
    if (!read_only.holds())
        GTEST_SKIP() << "a folder cannot be made read-only here";
    auto repo = start();
    std::vector<std::string> tokens;
    auto keep_tokens = [&] {
        for (const auto& token : {store_->access_token(), store_->refresh_token()})
            if (token)
                tokens.push_back(*token);
    };
    struct Step {
        const char* road;
        std::vector<std::string> warnings;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"first device id and the tokens after sign-in",
         {"device id not saved: ", "session not saved: "},
         [&] { EXPECT_NE(repo->login("anna", "anna-password-1"), LoginOutcome::success()); }},
        {"tokens after the second factor",
         {"session not saved: "},
         [&] {
             ASSERT_EQ(repo->login("bob", "bob-password-1"), LoginOutcome::needs_two_factor());
             EXPECT_NE(repo->verify_two_factor("654321"), LoginOutcome::success());
         }},
        {"renewed tokens",
         {"renewed session not saved: "},
         [&] {
             svc_.state().expire_access_tokens();
             EXPECT_TRUE(api::get_user_details(*client_).ok());
         }},
        {"the clear after a refused renewal",
         {"cleared session not saved: "},
         [&] {
             svc_.state().expire_access_tokens();
             svc_.state().set_refuse_refresh(true);
             EXPECT_FALSE(api::get_user_details(*client_).ok());
             EXPECT_FALSE(store_->has_tokens());
             svc_.state().set_refuse_refresh(false);
         }},
        {"sign-out's clear",
         {"signed-out session not saved: "},
         [&] {
             EXPECT_NE(repo->login("anna", "anna-password-1"), LoginOutcome::success());
             keep_tokens();
             repo->logout();
         }},
    };
    std::string logged;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.road);
        const test::LogCapture log;
        step.run();
        keep_tokens();
        const std::string text = log.text();
        logged += text;
        for (const std::string& warning : step.warnings) {
            const auto at = text.find(warning);
            ASSERT_NE(at, std::string::npos) << warning << "\n" << text;
            EXPECT_EQ(text.find(warning, at + 1), std::string::npos) << "logged once: " << text;
            const auto line_start = text.rfind('\n', at) + 1; // npos + 1 is 0
            const std::string line = text.substr(line_start, text.find('\n', at) - line_start);
            EXPECT_NE(line.find("[warning] "), std::string::npos) << line;
            EXPECT_GT(line.size(), line.find(warning) + warning.size()) << "with its reason: " << line;
        }
    }
    for (const std::string& token : tokens)
        EXPECT_EQ(logged.find(token), std::string::npos) << "a token was logged";
    EXPECT_FALSE(fs::exists(session_file()));
}

TEST_F(AuthRepositoryTest, SignOutTellsTheServiceThenForgetsTheSessionButNotTheDevice)
{
    auto repo = start();
    ASSERT_EQ(repo->login("anna", "anna-password-1"), LoginOutcome::success());
    const SessionData before = saved_session();

    repo->logout();
    EXPECT_EQ(repo->auth_state(), AuthState::logged_out());
    const auto request = svc_.last_request("POST", kLogoutPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("Authorization"), "Bearer " + *before.access_token);
    EXPECT_EQ(request->json(), (nlohmann::json{{"refreshToken", *before.refresh_token}}));

    const SessionData after = saved_session();
    EXPECT_EQ(after, (SessionData{std::nullopt, std::nullopt, 0, 0, before.device_id}));

    // Without a refresh token there is nothing to tell the service.
    svc_.clear_requests();
    repo->logout();
    EXPECT_TRUE(svc_.requests().empty());
    EXPECT_EQ(repo->auth_state(), AuthState::logged_out());
}

TEST_F(AuthRepositoryTest, SignOutWhileOfflineStillSignsOut)
{
    std::string closed_url;
    {
        FakeService gone;
        closed_url = gone.base_url();
    }
    start();
    ASSERT_TRUE(store_->set_tokens("acc", "ref", 1, 77).ok());
    const std::string device = store_->device_id();
    auto repo = start(closed_url);
    ASSERT_EQ(repo->auth_state(), AuthState::logged_in(77));

    repo->logout();
    EXPECT_EQ(repo->auth_state(), AuthState::logged_out());
    EXPECT_EQ(saved_session(), (SessionData{std::nullopt, std::nullopt, 0, 0, device}));
}

} // namespace
} // namespace tellura::auth
