// The fake service that every HTTP test stands on: scripted answers, the request log, the barrier and the
// stateful model's sign-in and token rotation.
#include "fake_service/fake_service.hpp"
#include "fake_service/png_image.hpp"

#include <arpa/inet.h>
#include <charconv>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tellura::testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

httplib::Headers bearer(const std::string& token)
{
    return {{"Authorization", "Bearer " + token}};
}

// to_chars writes no terminator, so the string is built from the range up to end. The longest
// std::int64_t, -9223372036854775808, takes 20 characters, so 24 are enough and ec needs no look.
std::string num(std::int64_t value)
{
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// No answer gives null, and since the parser runs with exceptions off, malformed text gives a
// discarded value. The comparison in the calling test then fails on that value instead of the
// parse throwing.
json body_of(const httplib::Result& result)
{
    return result ? json::parse(result->body, nullptr, false) : json();
}

// Sends one raw request and returns every byte the server sent until it closed the connection.
std::string raw_exchange(std::uint16_t port, const std::string& request)
{
    // Plain sockets show how many body bytes arrived before a cut, which the httplib client does
    // not report. A failed socket, connect or short send skips the read and returns an empty
    // string, which a caller notices by the absent end of the headers.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        // recv gives 0 once the server closes and a negative value on an error; both end the loop.
        // No timeout is set, so this suits answers after which the server closes the connection
        // itself.
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            received.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return received;
}

TEST(FakeServiceTest, TargetPatterns)
{
    struct Case {
        const char* pattern;
        const char* target;
        bool matches;
    };
    const Case cases[] = {
        {"/api/x", "/api/x", true},
        {"/api/x", "/api/x?year=2025", true},
        {"/api/x", "/api/xy", false},
        {"/api/x?year=2025", "/api/x?year=2025", true},
        {"/api/x?year=2025", "/api/x?year=2024", false},
        {"/api/x?year=2025", "/api/x", false},
        {"/api/receipts/*", "/api/receipts/bon-1.png", true},
        {"/api/receipts/*", "/api/receipts", false},
        {"*", "/anything?at=all", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(target_matches(c.pattern, c.target), c.matches) << c.pattern << " vs " << c.target;
    }
}

TEST(FakeServiceTest, ScriptedRoutesAnswerWithStatusBodyHeadersAndDelay)
{
    // Without the model only scripted routes can answer, so a request that matches none of them
    // gets 404. The checks for a used-up sequence and for cleared routes rely on that.
    FakeService svc({.stateful = false});
    EXPECT_EQ(svc.base_url(), "http://127.0.0.1:" + num(svc.port()));
    svc.on("GET", "/api/slow",
           ScriptedResponse::json(418, {{"error", "thee"}}).after(150ms).with_header("X-Test", "1"));
    svc.on_sequence("POST", "/api/seq",
                    {ScriptedResponse::empty(500), ScriptedResponse::text(201, "tweede")});
    svc.on_call("GET", "/api/echo/*", [](const LoggedRequest& r) {
        return ScriptedResponse::text(200, r.query_param("q").value_or("-"));
    });

    httplib::Client client(svc.base_url());
    // The clock starts before the request and is read after the whole answer, so 150 ms is a lower
    // bound that a slow machine cannot break. steady_clock does not move when the system time is
    // changed.
    const auto started = std::chrono::steady_clock::now();
    auto slow = client.Get("/api/slow?with=query");
    ASSERT_TRUE(slow);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 150ms);
    EXPECT_EQ(slow->status, 418);
    EXPECT_EQ(body_of(slow), json({{"error", "thee"}}));
    EXPECT_EQ(slow->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(slow->get_header_value("X-Test"), "1");

    // A sequence hands out its answers in order, then stops matching (no model here: 404).
    EXPECT_EQ(client.Post("/api/seq")->status, 500);
    // Kept in a variable because each post takes an answer off the sequence; a second call for the
    // body would already get 404.
    auto second = client.Post("/api/seq");
    EXPECT_EQ(second->status, 201);
    EXPECT_EQ(second->body, "tweede");
    EXPECT_EQ(client.Post("/api/seq")->status, 404);

    EXPECT_EQ(client.Get("/api/echo/1?q=a%20b")->body, "a b");

    // The newest route wins over older ones for the same path.
    svc.on("GET", "/api/slow", ScriptedResponse::text(200, "nieuw"));
    EXPECT_EQ(client.Get("/api/slow")->body, "nieuw");
    // Both the 418 route and the newer 200 route for this path must go; if just the newest were
    // dropped, the 418 would answer again.
    svc.clear_routes();
    EXPECT_EQ(client.Get("/api/slow")->status, 404);
}

TEST(FakeServiceTest, CutConnectionSendsFewerBytesThanPromised)
{
    FakeService svc({.stateful = false});
    // The headers promise all 1000 bytes, but the connection ends after 100 of them.
    svc.on("GET", "/api/cut", ScriptedResponse::cut_mid_body(std::string(1000, 'x'), 100));

    const std::string raw = raw_exchange(svc.port(), "GET /api/cut HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const auto end_of_headers = raw.find("\r\n\r\n");
    ASSERT_NE(end_of_headers, std::string::npos) << raw;
    EXPECT_NE(raw.find("Content-Length: 1000"), std::string::npos) << raw.substr(0, end_of_headers);
    EXPECT_EQ(raw.size() - (end_of_headers + 4), 100u);

    httplib::Client client(svc.base_url());
    auto result = client.Get("/api/cut");
    EXPECT_FALSE(result);
}

TEST(FakeServiceTest, RequestLogKeepsHeadersBodiesAndMultipartParts)
{
    FakeService svc;
    const auto user = svc.state().add_account(
        {.username = "anna", .email = "anna@tellura.test", .password = "geheim-wachtwoord"});
    // Tokens are issued directly on the model, not over HTTP, so no sign-in shows up in the log
    // and it holds just the two posts below.
    const TokenPair tokens = svc.state().issue_tokens(user);
    httplib::Client client(svc.base_url());

    const std::string png = tiny_png();
    httplib::MultipartFormDataItems form = {
        {"receipt", png, "BON.PNG", "image/png"},
        {"description", "Markt", "", ""},
        {"amount", "12.50", "", ""},
    };
    auto upload = client.Post("/api/receipts/upload", bearer(tokens.access_token), form);
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->status, 201);
    client.Post("/api/transactions", bearer(tokens.access_token), R"({"type":"income"})", "application/json");

    // The vector is the test's own, so the picture request made later does not change it, while
    // count looks at the log the service has by then.
    const std::vector<LoggedRequest> log = svc.requests();
    ASSERT_EQ(log.size(), 2u);
    const LoggedRequest& sent = log[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/api/receipts/upload");
    EXPECT_EQ(sent.header("authorization"), "Bearer " + tokens.access_token);
    ASSERT_EQ(sent.parts.size(), 3u);
    EXPECT_EQ(sent.parts[0].name, "receipt");
    EXPECT_EQ(sent.parts[0].filename, "BON.PNG");
    EXPECT_EQ(sent.parts[0].content_type, "image/png");
    EXPECT_EQ(sent.parts[0].bytes, png);
    EXPECT_EQ(sent.parts[1].name, "description");
    ASSERT_NE(sent.part("amount"), nullptr);
    EXPECT_EQ(sent.part("amount")->bytes, "12.50");
    EXPECT_EQ(log[1].json(), json({{"type", "income"}}));

    // The upload reached the model: the receipt is listed and its picture is served as sent.
    const json receipts = svc.state().receipts(user);
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0]["description"], "Markt");
    EXPECT_EQ(receipts[0]["amount"], 12.5);
    auto picture = client.Get("/api/receipts/" + receipts[0]["receiptPath"].get<std::string>(),
                              bearer(tokens.access_token));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->body, png);

    EXPECT_EQ(svc.count("POST", "/api/receipts/upload"), 1u);
    // Upload, transaction and picture make three; the star in place of the method takes both POST
    // and GET.
    EXPECT_EQ(svc.count("*", "/api/*"), 3u);
    svc.clear_requests();
    EXPECT_TRUE(svc.requests().empty());
}

TEST(FakeServiceTest, BarrierHoldsMatchingRequestsUntilReleased)
{
    FakeService svc({.stateful = false});
    svc.on("GET", "/api/*", ScriptedResponse::text(200, "ok"));
    // The pattern has no query, so it also holds "/api/held?n=2". The route above matches these
    // requests too, yet their answers wait for the release.
    svc.hold_requests("/api/held");

    // Each call makes its own client, since calls run on several threads at once and one httplib
    // client sends its requests one after another. -1 stands for no answer, as no HTTP status can
    // equal it.
    auto fetch = [&svc](std::string path) {
        httplib::Client client(svc.base_url());
        auto result = client.Get(path);
        return result ? result->status : -1;
    };
    // launch::async forces a thread of its own; a deferred call would not run until get, and
    // wait_for_held would wait for a request that was never sent.
    auto first = std::async(std::launch::async, fetch, "/api/held");
    auto second = std::async(std::launch::async, fetch, "/api/held?n=2");
    ASSERT_TRUE(svc.wait_for_held(2));
    EXPECT_EQ(fetch("/api/free"), 200); // other paths pass
    EXPECT_EQ(first.wait_for(50ms), std::future_status::timeout);
    EXPECT_EQ(svc.held_count(), 2u);

    svc.release_held();
    EXPECT_EQ(first.get(), 200);
    EXPECT_EQ(second.get(), 200);
    EXPECT_EQ(svc.held_count(), 0u);

    // Stopping never waits for a held request.
    svc.hold_requests();
    auto stuck = std::async(std::launch::async, fetch, "/api/held");
    ASSERT_TRUE(svc.wait_for_held(1));
    const auto started = std::chrono::steady_clock::now();
    svc.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    // The outcome is left open, since the check is that stop returns in time. get waits for the
    // thread, which uses svc by reference and so must finish before svc goes away.
    stuck.get();
}

TEST(FakeServiceTest, AHeldBackAnswerWaitsForTheReleaseWhileLaterRequestsOfTheTargetPass)
{
    FakeService svc({.stateful = false});
    // Here the hold sits on one answer, not on a path: the first request takes "older" and waits,
    // the next takes "newer" and gets it at once. So an early request can be answered after a
    // later one.
    svc.on_sequence("GET", "/api/list",
                    {ScriptedResponse::text(200, "older").held_back(), ScriptedResponse::text(200, "newer")});
    auto fetch = [&svc] {
        httplib::Client client(svc.base_url());
        auto result = client.Get("/api/list");
        return result ? result->body : std::string("<no answer>");
    };

    auto older = std::async(std::launch::async, fetch);
    // Without this wait the two requests could arrive in either order, and the fetch on the test's
    // own thread might take the held-back answer and block.
    ASSERT_TRUE(svc.wait_for_held(1));
    EXPECT_EQ(fetch(), "newer") << "the second request takes the second answer at once";
    EXPECT_EQ(svc.held_count(), 1u);

    svc.release_held();
    EXPECT_EQ(older.get(), "older");
    EXPECT_EQ(svc.held_count(), 0u);
}

TEST(FakeServiceTest, SignInRotatesTokensOnRefresh)
{
    FakeService svc;
    const auto user = svc.state().add_account(
        {.username = "anna", .email = "anna@tellura.test", .password = "geheim-wachtwoord"});
    httplib::Client client(svc.base_url());
    auto post = [&client](const std::string& path, const json& body) {
        return client.Post(path, body.dump(), "application/json");
    };

    auto refused =
        post("/auth/mobile/login", {{"userOrEmail", "anna"}, {"password", "fout"}, {"deviceId", "dev-1"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    EXPECT_EQ(body_of(refused)["error"], "Onjuiste gebruikersnaam of wachtwoord.");

    // The e-mail address works in place of the user name, and its case does not matter. The
    // session belongs to dev-1 from here on, which the refresh calls below depend on.
    auto login = post("/auth/mobile/login", {{"userOrEmail", "ANNA@tellura.test"},
                                             {"password", "geheim-wachtwoord"},
                                             {"deviceId", "dev-1"},
                                             {"deviceName", "pc (Tellura Desktop)"}});
    ASSERT_TRUE(login);
    const json signed_in = body_of(login);
    ASSERT_EQ(login->status, 200) << login->body;
    EXPECT_EQ(signed_in["success"], true);
    EXPECT_EQ(signed_in["user"]["username"], "anna");
    EXPECT_EQ(signed_in["accessTokenExpiresIn"], 900);
    const std::string access = signed_in["accessToken"];
    const std::string refresh = signed_in["refreshToken"];

    auto details = client.Get("/api/userDetails", bearer(access));
    EXPECT_EQ(details->status, 200);
    EXPECT_EQ(body_of(details)["email"], "anna@tellura.test");
    EXPECT_EQ(client.Get("/api/userDetails")->status, 401);
    EXPECT_EQ(client.Get("/api/userDetails", bearer("at_onbekend"))->status, 401);

    // Another device may not use the session.
    EXPECT_EQ(post("/auth/mobile/refresh", {{"refreshToken", refresh}, {"deviceId", "dev-2"}})->status, 401);
    // The refused try from dev-2 did not use up the token, so the right device can still renew
    // with it.
    auto renewed = post("/auth/mobile/refresh", {{"refreshToken", refresh}, {"deviceId", "dev-1"}});
    ASSERT_EQ(renewed->status, 200) << renewed->body;
    const json pair = body_of(renewed);
    EXPECT_NE(pair["accessToken"], access);
    EXPECT_NE(pair["refreshToken"], refresh);
    EXPECT_TRUE(pair["refreshTokenExpiresAt"].is_string());
    // Rotation: the used refresh token is dead, the new pair works.
    EXPECT_EQ(post("/auth/mobile/refresh", {{"refreshToken", refresh}, {"deviceId", "dev-1"}})->status, 401);
    EXPECT_EQ(client.Get("/api/categories", bearer(pair["accessToken"]))->status, 200);
    // Of the three refresh calls so far, just the one that handed out a new pair is counted.
    EXPECT_EQ(svc.state().refresh_count(), 1);

    // Knobs: forced 401s, refused refreshes, expired access tokens.
    svc.state().fail_next_authenticated(1);
    // The forced refusal hits one request, after which the same token works again: the session
    // itself is untouched.
    EXPECT_EQ(client.Get("/api/categories", bearer(pair["accessToken"]))->status, 401);
    EXPECT_EQ(client.Get("/api/categories", bearer(pair["accessToken"]))->status, 200);
    svc.state().set_refuse_refresh(true, 400);
    EXPECT_EQ(
        post("/auth/mobile/refresh", {{"refreshToken", pair["refreshToken"]}, {"deviceId", "dev-1"}})->status,
        400);
    svc.state().set_refuse_refresh(false);
    const TokenPair spare = svc.state().issue_tokens(user);
    svc.state().expire_access_tokens();
    EXPECT_EQ(client.Get("/api/categories", bearer(spare.access_token))->status, 401);
    // Expiring the access tokens leaves the refresh token usable, so the client can recover
    // without a new sign-in. This pair was issued without naming a device, and the refresh passes
    // without a deviceId.
    auto renewed_again = post("/auth/mobile/refresh", {{"refreshToken", spare.refresh_token}});
    ASSERT_EQ(renewed_again->status, 200);
    const json pair2 = body_of(renewed_again);

    // Sign-out ends the session it names.
    auto logout = client.Post("/auth/mobile/logout", bearer(pair2["accessToken"]),
                              json({{"refreshToken", pair2["refreshToken"]}}).dump(), "application/json");
    EXPECT_EQ(logout->status, 200);
    EXPECT_EQ(client.Get("/api/categories", bearer(pair2["accessToken"]))->status, 401);
    EXPECT_EQ(post("/auth/mobile/refresh", {{"refreshToken", pair2["refreshToken"]}})->status, 401);
}

TEST(FakeServiceTest, TwoFactorSignInNeedsTheRightCode)
{
    FakeService svc;
    AccountSeed seed{.username = "twee", .email = "twee@tellura.test", .password = "geheim-wachtwoord"};
    // Having a code in the seed is what makes login stop at the second step and answer with a
    // pending token.
    seed.two_factor_code = "654321";
    svc.state().add_account(seed);
    svc.state().set_access_token_lifetime(0s);
    httplib::Client client(svc.base_url());
    auto post = [&client](const std::string& path, const json& body) {
        return client.Post(path, body.dump(), "application/json");
    };

    const json step =
        body_of(post("/auth/mobile/login", {{"userOrEmail", "twee"}, {"password", "geheim-wachtwoord"}}));
    EXPECT_EQ(step["requires2FA"], true);
    ASSERT_TRUE(step["pending2faToken"].is_string());
    const std::string pending = step["pending2faToken"];

    auto wrong = post("/auth/mobile/2fa/verify", {{"pending2faToken", pending}, {"code", "000000"}});
    EXPECT_EQ(wrong->status, 401);
    EXPECT_EQ(body_of(wrong)["error"], "Onjuiste verificatiecode.");
    // The wrong code did not use up the pending token, so the same one succeeds now.
    auto right = post("/auth/mobile/2fa/verify", {{"pending2faToken", pending}, {"code", "654321"}});
    ASSERT_EQ(right->status, 200) << right->body;
    EXPECT_EQ(body_of(right)["success"], true);
    // The pending token is used up, and with a lifetime of 0 the access token is already expired.
    auto used = post("/auth/mobile/2fa/verify", {{"pending2faToken", pending}, {"code", "654321"}});
    EXPECT_EQ(used->status, 401);
    EXPECT_EQ(body_of(used), (json{{"error", "2FA-sessie verlopen"}, {"code", "2fa_expired"}}));
    auto late = client.Get("/api/userDetails", bearer(body_of(right)["accessToken"]));
    EXPECT_EQ(body_of(late)["code"], "token_expired");

    // A pending sign-in lives as long as the answer says; once that has passed even the right code is late.
    svc.state().set_two_factor_lifetime(0s);
    const json brief =
        body_of(post("/auth/mobile/login", {{"userOrEmail", "twee"}, {"password", "geheim-wachtwoord"}}));
    EXPECT_EQ(brief["pending2faExpiresIn"], 0);
    EXPECT_EQ(svc.state().live_two_factor_sign_ins(), 0);
    auto expired =
        post("/auth/mobile/2fa/verify", {{"pending2faToken", brief["pending2faToken"]}, {"code", "654321"}});
    // The code itself is right, so the refusal comes from the lifetime, with the same message as
    // for a used-up token.
    EXPECT_EQ(body_of(expired)["error"], "2FA-sessie verlopen");
}

TEST(FakeServiceTest, MonthListFollowsTheBudgetPeriodAndPaidOccurrences)
{
    FakeService svc;
    AccountSeed seed{.username = "anna", .email = "anna@tellura.test", .password = "geheim-wachtwoord"};
    seed.custom_start_day = 25;
    const auto user = svc.state().add_account(seed);
    TransactionSeed rent;
    rent.description = "Huur";
    rent.amount = 950;
    // The monthly rent starts on the 31st to reach the short-month rule. With start day 25 the
    // March period runs from 25 March to 24 April, so it holds the occurrence of 31 March and not
    // the one at the end of April.
    rent.date = "2025-01-31";
    rent.recurrence = "maandelijks";
    const auto rent_id = svc.state().add_transaction(user, rent);
    TransactionSeed old;
    old.description = "Oud";
    old.amount = 5;
    // 1 April lies inside the March period, so it is the archived flag and not the date that keeps
    // this one out of the month list.
    old.date = "2025-04-01";
    old.archived = true;
    svc.state().add_transaction(user, old);
    const std::string token = svc.state().issue_tokens(user).access_token;
    httplib::Client client(svc.base_url());

    const json month = body_of(client.Get("/api/transactions?year=2025&month=3", bearer(token)));
    EXPECT_EQ(month["customDay"], 25);
    EXPECT_EQ(month["start"], "2025-03-25");
    EXPECT_EQ(month["end"], "2025-04-24");
    ASSERT_EQ(month["transactions"].size(), 1u);
    EXPECT_EQ(month["transactions"][0]["displayDate"], "2025-03-31");
    EXPECT_EQ(month["transactions"][0]["status"], "due");

    // February has no 31st: the occurrence falls on its last day.
    const std::string path = "/api/transactions/" + num(rent_id) + "/occurrence";
    // The 27th is refused although it lies in the February period: a status can be set just for a
    // day on which the transaction occurs.
    auto not_an_occurrence = client.Put(
        path, bearer(token), R"({"occurrenceDate":"2025-02-27","status":"paid"})", "application/json");
    EXPECT_EQ(not_an_occurrence->status, 400);
    auto paid = client.Put(path, bearer(token), R"({"occurrenceDate":"2025-02-28","status":"paid"})",
                           "application/json");
    EXPECT_EQ(paid->status, 200);
    // This period runs from 25 February to 24 March, so it holds the occurrence of the 28th and
    // not that of 31 March.
    const json february = body_of(client.Get("/api/transactions?year=2025&month=2", bearer(token)));
    ASSERT_EQ(february["transactions"].size(), 1u);
    // paid is the number 1, not true; nlohmann does not treat the two as equal.
    EXPECT_EQ(february["transactions"][0]["paid"], 1);
    EXPECT_EQ(february["transactions"][0]["status"], "paid");

    EXPECT_EQ(body_of(client.Get("/api/transactions/all", bearer(token))).size(), 1u);
    EXPECT_EQ(body_of(client.Get("/api/transactions/all?includeArchived=1", bearer(token))).size(), 2u);
}

TEST(FakeServiceTest, DemoDataSignsInAndServesPictures)
{
    auto svc = FakeService::with_demo_data();
    httplib::Client client(svc->base_url());
    const json login = json::parse(
        client
            .Post("/auth/mobile/login",
                  json({{"userOrEmail", DemoData::username}, {"password", DemoData::password}}).dump(),
                  "application/json")
            ->body);
    const std::string token = login["accessToken"];

    const json details = body_of(client.Get("/api/userDetails", bearer(token)));
    ASSERT_TRUE(details["avatar"].is_string());
    EXPECT_EQ(details["avatar"].get<std::string>().find("user-1"), std::string::npos);
    auto avatar = client.Get(details["avatar"].get<std::string>());
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    // The date comes from the model, so the test asks for the month the service itself takes as
    // the current one.
    const std::string today = svc->state().today();
    // The month goes out without a leading zero: "2025-03-07" has a 0 at index 5, so substr(6, 1)
    // gives "3", while "2025-12-07" gives "12".
    const json month = body_of(client.Get("/api/transactions?year=" + today.substr(0, 4) + "&month=" +
                                              (today[5] == '0' ? today.substr(6, 1) : today.substr(5, 2)),
                                          bearer(token)));
    EXPECT_GE(month["transactions"].size(), 10u);

    const json receipts = body_of(client.Get("/api/receipts/list", bearer(token)));
    // Without a minimum, an empty list would let the loop below pass without fetching a picture.
    ASSERT_GE(receipts.size(), 3u);
    for (const json& r : receipts) {
        // For a PDF the file itself is fetched, for other receipts the thumbnail; both paths are
        // relative to /api/receipts/.
        const std::string path = r["isPDF"] == true ? r["receiptPath"] : r["thumbnailPath"];
        auto picture = client.Get("/api/receipts/" + path, bearer(token));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 200) << path;
    }
    const json forecast =
        body_of(client.Get("/api/forecast/inzicht?year=" + today.substr(0, 4), bearer(token)));
    EXPECT_EQ(forecast["months"].size(), 12u);
    EXPECT_GT(forecast["yearTotals"]["totalIncome"].get<double>(), 0);
    EXPECT_FALSE(body_of(client.Get("/api/activity?limit=100", bearer(token)))["activities"].empty());
}

} // namespace
} // namespace tellura::testing
