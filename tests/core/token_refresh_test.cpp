/*
 * Signs a user in against a fake service, makes that service refuse the access token, and checks
 * how the client renews the session behind an ordinary GET. Results are read from three sides: the
 * requests the fake received, the tokens in store_, and the session file on disk. tokens_ holds
 * the pair from sign-in, so after a renewal it stands for the old pair. Tests about timing hold
 * requests at the fake before starting the calls and release them later, which fixes the order of
 * events across threads.
 */
#include "core/auth/auth_repository.hpp"
#include "core/records/user.hpp"
#include "core/support/api_fixture.hpp"
#include "core/support/log_capture.hpp"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tellura::api {
namespace {

using namespace std::chrono_literals;
using testing::ScriptedResponse;
using Json = nlohmann::json;

class TokenRefreshTest : public test::ApiFixture {};

TEST_F(TokenRefreshTest, A401IsAnsweredByOneRefreshAndOneResend)
{
    sign_in();
    const std::string device = store_->device_id();
    fake_.state().expire_access_tokens();

    // Taken before the call so that it bounds the expiry from below; now_ms() after the call
    // bounds it from above. With before = 1000, an answer at 1040 and the check at 1060, the
    // expiry 901040 lies between 901000 and 901060.
    const auto before = auth::now_ms();
    auto details = client_->get_json<UserDetails>("/api/userDetails");
    ASSERT_TRUE(details) << details.error().log_text();
    EXPECT_EQ(details->id, user_id_);

    ASSERT_EQ(refresh_requests(), 1u);
    const auto refresh = fake_.last_request("POST", "/auth/mobile/refresh");
    EXPECT_EQ(refresh->json(), Json({{"refreshToken", tokens_.refresh_token}, {"deviceId", device}}));
    // The refresh token in the body is the credential here; the refused access token must not
    // travel along.
    EXPECT_FALSE(refresh->has_header("Authorization"));

    // The new pair is in memory and on disk, the expiry counted from the answer's arrival.
    const SessionData disk = session_on_disk();
    EXPECT_NE(disk.access_token, tokens_.access_token);
    EXPECT_NE(disk.refresh_token, tokens_.refresh_token);
    EXPECT_EQ(disk.access_token, store_->access_token());
    EXPECT_EQ(disk.refresh_token, store_->refresh_token());
    EXPECT_EQ(disk.user_id, user_id_);
    EXPECT_GE(disk.access_token_exp_ms, before + 900'000);
    EXPECT_LE(disk.access_token_exp_ms, auth::now_ms() + 900'000);

    // The last GET is the resend, so it must carry the token now in the store. A count of two
    // means one refused request and one resend, with no further retry.
    const auto resent = fake_.last_request("GET", "/api/userDetails");
    EXPECT_EQ(resent->header("Authorization"), "Bearer " + *store_->access_token());
    EXPECT_EQ(fake_.count("GET", "/api/userDetails"), 2u);
}

TEST_F(TokenRefreshTest, TwoRefusalsAtTheSameMomentCauseOneRefresh)
{
    sign_in();
    fake_.state().expire_access_tokens();
    // Both calls must leave with the old token before either is answered. Without the hold, the
    // second could start after the first had renewed the session, and one refresh would then prove
    // nothing about simultaneous refusals.
    fake_.hold_requests("/api/userDetails");

    auto call = [this] { return client_->get_json<UserDetails>("/api/userDetails"); };
    auto first = std::async(std::launch::async, call);
    auto second = std::async(std::launch::async, call);
    ASSERT_TRUE(fake_.wait_for_held(2));
    fake_.release_held();

    auto a = first.get();
    auto b = second.get();
    ASSERT_TRUE(a) << a.error().log_text();
    ASSERT_TRUE(b) << b.error().log_text();
    EXPECT_EQ(refresh_requests(), 1u);
    EXPECT_EQ(fake_.state().refresh_count(), 1);
    // Both resent with the one new token.
    const auto requests = fake_.requests();
    std::vector<std::string> bearers;
    for (const auto& r : requests) {
        if (r.path == "/api/userDetails") {
            bearers.push_back(r.header("Authorization"));
        }
    }
    // Two calls times two sends, the refused one and the resend, make four. Two of them carry the
    // new token, so the other two were sent before the renewal.
    ASSERT_EQ(bearers.size(), 4u);
    const std::string fresh = "Bearer " + *store_->access_token();
    EXPECT_EQ(std::count(bearers.begin(), bearers.end(), fresh), 2);
}

TEST_F(TokenRefreshTest, ARefusedRefreshClearsTheSessionButKeepsTheDeviceId)
{
    // Both statuses count as a refusal by the service. Every round signs in again because the
    // previous one left the store without tokens.
    for (const int status : {400, 401}) {
        SCOPED_TRACE(status);
        sign_in();
        const std::string device = store_->device_id();
        fake_.state().expire_access_tokens();
        fake_.state().set_refuse_refresh(true, status);

        EXPECT_EQ(client_->get_json<UserDetails>("/api/userDetails").error(), ApiErrorKind::unauthorized());
        EXPECT_FALSE(store_->access_token());
        EXPECT_FALSE(store_->refresh_token());
        const SessionData disk = session_on_disk();
        EXPECT_EQ(disk, (SessionData{std::nullopt, std::nullopt, 0, 0, device}));

        // With no tokens left, later calls fail at once without asking for another refresh.
        const auto refreshes = refresh_requests();
        EXPECT_EQ(client_->get_json<UserDetails>("/api/userDetails").error(), ApiErrorKind::unauthorized());
        // Compared with the count taken just before the call, so refreshes from the first call or
        // an earlier round do not matter.
        EXPECT_EQ(refresh_requests(), refreshes);
        fake_.state().set_refuse_refresh(false);
    }
}

// Only a refusal ends the session; whoever shows it (the window, the published sign-in state) hears of that
// and of nothing else.
TEST_F(TokenRefreshTest, OnlyARefusedRenewalReportsTheEndedSession)
{
    struct Case {
        const char* name;
        ScriptedResponse refresh_answer;
        // Expected number of listener calls. Zero also means that the session survives, which the
        // last checks of the loop rely on.
        int reports;
    };
    const Case cases[] = {
        {"refused", ScriptedResponse::json(401, {{"error", "verlopen"}}), 1},
        {"no answer in time", ScriptedResponse::json(500, Json::object()).after(3s), 0},
        {"undecodable", ScriptedResponse::json(200, {{"accessToken", "only-this"}}), 0},
    };
    // The total timeout of 300 ms is shorter than the 3 s delay of the second case, so the client
    // gives up before that 500 answer arrives.
    std::shared_ptr<ApiClient> client = client_with({.connect_timeout = 1s, .total_timeout = 300ms});
    std::atomic<int> reports{0};
    client->add_session_refused_listener([&reports] { ++reports; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sign_in();
        const auto repository = auth::AuthRepository::create(client);
        // Guards the check at the end of the loop: a repository that was never logged in would
        // pass the refused case without having heard of anything.
        ASSERT_TRUE(repository->auth_state().is_logged_in());
        fake_.state().expire_access_tokens();
        // Drops the refresh answer scripted for the previous case before this one is set.
        fake_.clear_routes();
        fake_.on("POST", "/auth/mobile/refresh", c.refresh_answer);
        // One listener serves all cases, so the counter starts again from zero just before the
        // call under test.
        reports = 0;
        EXPECT_FALSE(client->get_json<UserDetails>("/api/userDetails"));
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(store_->has_tokens(), c.reports == 0);
        EXPECT_EQ(repository->auth_state().is_logged_in(), c.reports == 0);
    }
}

TEST_F(TokenRefreshTest, ARefreshThatTimesOutKeepsTheSession)
{
    sign_in();
    fake_.state().expire_access_tokens();
    fake_.on("POST", "/auth/mobile/refresh", ScriptedResponse::json(500, Json::object()).after(3s));
    auto client = client_with({.connect_timeout = 1s, .total_timeout = 300ms});

    // A timeout says nothing about the refresh token, so the caller sees a network error instead
    // of unauthorized, and the old pair stays for a later attempt.
    EXPECT_TRUE(client->get_json<UserDetails>("/api/userDetails").error().is_network());
    EXPECT_EQ(store_->access_token(), tokens_.access_token);
    EXPECT_EQ(store_->refresh_token(), tokens_.refresh_token);
    EXPECT_EQ(session_on_disk().refresh_token, tokens_.refresh_token);
}

TEST_F(TokenRefreshTest, ARenewedSessionThatCannotBeSavedIsWarnedAbout)
{
    sign_in();
    fake_.state().expire_access_tokens();
    // A folder where the file should be: the renewed pair stays in memory only, and the next start would
    // present a refresh token that the service has already retired.
    std::filesystem::remove(store_->path());
    std::filesystem::create_directory(store_->path());
    // Capturing must begin before the request, because the warning is logged while that request is
    // being handled.
    test::LogCapture capture;

    // The failed save does not fail the request: the renewed token in memory is enough to resend
    // it.
    ASSERT_TRUE(client_->get_json<UserDetails>("/api/userDetails"));
    EXPECT_NE(store_->refresh_token(), tokens_.refresh_token);
    const std::string log = capture.text();
    EXPECT_NE(log.find("[warning] renewed session not saved: write session file"), std::string::npos) << log;
    // The warning may name the failed step but must not reveal the new refresh token.
    EXPECT_EQ(log.find(*store_->refresh_token()), std::string::npos);
}

TEST_F(TokenRefreshTest, AnUndecodableRefreshAnswerKeepsTheSession)
{
    sign_in();
    fake_.state().expire_access_tokens();
    fake_.on("POST", "/auth/mobile/refresh", ScriptedResponse::json(200, {{"accessToken", "only-this"}}));

    // The answer has status 200 but lacks the new refresh token. Half a pair must not be applied,
    // so the store keeps the old access token and does not take "only-this".
    EXPECT_TRUE(client_->get_json<UserDetails>("/api/userDetails").error().is_decode());
    EXPECT_EQ(store_->access_token(), tokens_.access_token);
    EXPECT_EQ(session_on_disk().refresh_token, tokens_.refresh_token);
}

TEST_F(TokenRefreshTest, WithoutARefreshTokenNothingIsAsked)
{
    // Built directly from a record that has an access token but no refresh token, with a client of
    // its own, so the tokens of the fixture's store play no part.
    auto store =
        std::make_shared<auth::TokenStore>(store_->path(), SessionData{"stale", std::nullopt, 0, 0, {}});
    ApiClient client(store, fake_.base_url());
    fake_.on("GET", "/api/userDetails", ScriptedResponse::json(401, Json::object()));

    EXPECT_EQ(client.get_json<UserDetails>("/api/userDetails").error(), ApiErrorKind::unauthorized());
    EXPECT_EQ(refresh_requests(), 0u);
}

TEST_F(TokenRefreshTest, AnotherThreadsFreshTokenIsUsedWithoutAsking)
{
    sign_in();
    // Plays the other thread's part: the store now holds a newer pair, while the generation stays
    // the same because a renewal does not begin a new session.
    ASSERT_TRUE(store_->set_refreshed_tokens(store_->generation(), tokens_.refresh_token, "renewed-meanwhile",
                                             0, "rt-renewed"));
    // The first argument is the token the caller was refused with. The store holds a different one
    // for the same generation, so that one is returned and no request is sent.
    auto token = client_->refresh_tokens(tokens_.access_token, store_->generation());
    ASSERT_TRUE(token);
    EXPECT_EQ(token.value(), "renewed-meanwhile");
    EXPECT_EQ(refresh_requests(), 0u);
}

// A refresh answer that arrives after the session it renewed has ended must leave the session as the user
// left it: a sign-out stays signed out, and a new sign-in keeps its own tokens.
TEST_F(TokenRefreshTest, ARefreshAnsweredAfterTheSessionEndedChangesNothing)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "renewed");
        sign_in();
        fake_.state().expire_access_tokens();
        fake_.state().set_refuse_refresh(refused, 401);
        // Here the refresh is held, not the GET, so the session can be changed while its renewal
        // is under way.
        fake_.hold_requests("/auth/mobile/refresh");
        auto call = std::async(std::launch::async,
                               [this] { return client_->get_json<UserDetails>("/api/userDetails"); });
        ASSERT_TRUE(fake_.wait_for_held(1));

        // Refused: another user signs in meanwhile. Renewed: the user signs out meanwhile.
        const SessionData expected =
            refused ? SessionData{"next-access", "next-refresh", 7, 99, store_->device_id()}
                    : SessionData{std::nullopt, std::nullopt, 0, 0, store_->device_id()};
        if (refused) {
            ASSERT_TRUE(store_->set_tokens("next-access", "next-refresh", 7, 99));
        } else {
            ASSERT_TRUE(store_->clear());
        }
        fake_.release_held();

        const auto result = call.get();
        // The call fails in both rounds. Even a successful renewal belongs to the ended session,
        // so its token is neither stored nor used for a resend.
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), ApiErrorKind::unauthorized());
        EXPECT_EQ(store_->session(), expected);
        EXPECT_EQ(session_on_disk(), expected);
        // Back to accepting refreshes, so that the setting does not outlast its round.
        fake_.state().set_refuse_refresh(false);
    }
}

} // namespace
} // namespace tellura::api
