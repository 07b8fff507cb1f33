/*
 * Drives the API client against a fake service and pins what each kind of call makes of an answer.
 * A test usually scripts a route with fake_.on(), makes the call, and then reads the recorded
 * request back to check its path, headers and body. Tests that expect the session's bearer call
 * sign_in() first. The same status can mean different errors for typed, message, status-only,
 * sign-in and picture calls, so each kind has its own rules here. refresh_requests() counts token
 * renewals, which shows when a call renewed a token that it should have left alone.
 */
#include "core/records/category.hpp"
#include "core/records/user.hpp"
#include "core/support/api_fixture.hpp"
#include "core/support/log_capture.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tellura::api {
namespace {

using testing::ScriptedResponse;
using Json = nlohmann::json;

class ApiClientTest : public test::ApiFixture {};

// A refresh answer that decodes as it stands. The table below also uses it cut short, and a body
// with only its first key to show that a missing one is a decode error.
const Json kRefreshBody = {{"accessToken", "a"},
                           {"refreshToken", "r"},
                           {"accessTokenExpiresIn", 900},
                           {"refreshTokenExpiresAt", "2030-01-01T00:00:00Z"}};

// The slashes are stripped when the client is made, so joining a path that starts with a slash
// gives exactly one between host and path. The target the service recorded proves it for a request
// really sent, not only for the text url() returns.
TEST_F(ApiClientTest, EveryTrailingSlashOfTheBaseUrlGoes)
{
    sign_in();
    ApiClient client(store_, fake_.base_url() + "///");
    EXPECT_EQ(client.base_url(), fake_.base_url());
    EXPECT_EQ(client.url("/api/userDetails"), fake_.base_url() + "/api/userDetails");
    auto details = client.get_json<UserDetails>("/api/userDetails");
    ASSERT_TRUE(details) << details.error().log_text();
    EXPECT_EQ(details->username, "anna");
    EXPECT_EQ(fake_.requests().back().target, "/api/userDetails");
}

TEST_F(ApiClientTest, AnEmptyBaseUrlFailsEveryRequestAsNetwork)
{
    // Must be set before create(), which takes the base URL from the environment. An empty one
    // doesn't make create() fail; the error comes with each request instead, as a network error
    // that callers already handle.
    test::ScopedEnv empty("TELLURA_BASE_URL", "");
    auto created = ApiClient::create(store_);
    ASSERT_TRUE(created);
    ApiClient& client = *created.value();
    EXPECT_EQ(client.base_url(), "");
    EXPECT_TRUE(client.get_json<UserDetails>("/api/userDetails").error().is_network());
    // Even the raw call, which elsewhere hands over error statuses as a success, has nothing to
    // hand over here.
    EXPECT_TRUE(
        client.send_request(HttpMethod::Get, "/api/x", std::nullopt, std::nullopt).error().is_network());
    EXPECT_TRUE(client.post_auth<LoginResponse>("/auth/mobile/login", Json::object()).error().is_network());
    EXPECT_TRUE(client.fetch_image_bytes("/uploads/a.png").error().is_network());
}

TEST_F(ApiClientTest, TypedAnswerRules)
{
    // The expected error, or nothing when the body must decode into a RefreshResponse.
    struct Case {
        const char* name;
        ScriptedResponse answer;
        std::optional<ApiErrorKind> expected; // none: decodes
    };
    // An error body gives its text only when it decodes as a whole: the numeric code 7 spoils the
    // readable "Fout", so the message falls back to "HTTP 400". A 401 is unauthorized whatever its
    // text says. A body cut off midway is judged by its status: a decode error for a 2xx, "HTTP
    // 503" for a 503, and a network error for neither.
    const std::vector<Case> cases = {
        {"2xx decodes", ScriptedResponse::json(200, kRefreshBody), std::nullopt},
        {"500 with error text", ScriptedResponse::json(500, {{"error", "Database weg"}}),
         ApiErrorKind::server(500, "Database weg")},
        {"404 html", ScriptedResponse::text(404, "<html>nope</html>", "text/html"),
         ApiErrorKind::server(404, "HTTP 404")},
        {"2xx missing a required key", ScriptedResponse::json(200, {{"accessToken", "a"}}),
         ApiErrorKind::decode("")},
        {"400 with a numeric code", ScriptedResponse::json(400, {{"error", "Fout"}, {"code", 7}}),
         ApiErrorKind::server(400, "HTTP 400")},
        {"401", ScriptedResponse::json(401, {{"error", "Verlopen"}}), ApiErrorKind::unauthorized()},
        {"2xx cut mid-body", ScriptedResponse::cut_mid_body(kRefreshBody.dump(), 10),
         ApiErrorKind::decode("")},
        {"503 cut mid-body",
         [] {
             auto cut = ScriptedResponse::cut_mid_body(R"({"error":"Onderhoud"})", 5);
             cut.status = 503;
             return cut;
         }(),
         ApiErrorKind::server(503, "HTTP 503")},
    };
    for (const auto& c : cases) {
        fake_.on("GET", "/typed", c.answer);
        // send_request() succeeds for every row, the 500 and the cut bodies included. It only
        // reports that an answer came; decode_response() is what turns status and body into a
        // value or an error.
        auto sent = client_->send_request(HttpMethod::Get, "/typed", std::nullopt, std::nullopt);
        ASSERT_TRUE(sent) << c.name;
        auto decoded = decode_response<RefreshResponse>(sent.value());
        if (!c.expected) {
            ASSERT_TRUE(decoded) << c.name;
            EXPECT_EQ(decoded->access_token, "a");
            continue;
        }
        ASSERT_FALSE(decoded) << c.name;
        // Decode errors are compared by kind alone, since the row's empty text stands for whatever
        // detail the decoder gives. The other kinds must match in status and message too.
        if (c.expected->is_decode()) {
            EXPECT_TRUE(decoded.error().is_decode()) << c.name << ": " << decoded.error().log_text();
        } else {
            EXPECT_EQ(decoded.error(), *c.expected) << c.name << ": " << decoded.error().log_text();
        }
    }
}

// The list is the top level of the answer, without an object around it, and an entry with just an
// id and a name is enough to decode.
TEST_F(ApiClientTest, BareArraysDecodeAsLists)
{
    sign_in();
    fake_.on("GET", "/api/categories",
             ScriptedResponse::json(200, Json::array({{{"id", 3}, {"name", "Eten"}}})));
    auto list = client_->get_json<std::vector<CategoryDto>>("/api/categories");
    ASSERT_TRUE(list) << list.error().log_text();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list.value()[0].name, "Eten");
    EXPECT_EQ(fake_.last_request("GET", "/api/categories")->header("Authorization"),
              "Bearer " + tokens_.access_token);
}

// A 200 is a success even without a usable message: an empty body or the number 12 gives the stock
// text "Opgeslagen." instead. An error status keeps the service's text if it is a string, and
// otherwise gets "Er ging iets mis.", not the "HTTP 503" form that typed calls use.
TEST_F(ApiClientTest, ConfirmationMessageRules)
{
    sign_in();
    struct Case {
        ScriptedResponse answer;
        Result<std::string, ApiErrorKind> expected;
    };
    const std::vector<Case> cases = {
        {ScriptedResponse::json(200, {{"message", "Doel bijgewerkt"}}), std::string("Doel bijgewerkt")},
        {ScriptedResponse::empty(200), std::string("Opgeslagen.")},
        {ScriptedResponse::json(200, {{"message", 12}}), std::string("Opgeslagen.")},
        {ScriptedResponse::json(422, {{"error", "Bedrag ontbreekt"}}),
         fail(ApiErrorKind::server(422, "Bedrag ontbreekt"))},
        {ScriptedResponse::empty(503), fail(ApiErrorKind::server(503, "Er ging iets mis."))},
        {ScriptedResponse::json(400, {{"error", 5}}), fail(ApiErrorKind::server(400, "Er ging iets mis."))},
    };
    for (const auto& c : cases) {
        fake_.on("POST", "/api/confirm", c.answer);
        auto message = client_->send_json_message("/api/confirm", {{"amount", 12.5}});
        // Stops here on a mismatch, because below value() is read only from a success and error()
        // only from a failure, on both sides.
        ASSERT_EQ(message.ok(), c.expected.ok()) << c.answer.status << " " << c.answer.body;
        if (message) {
            EXPECT_EQ(message.value(), c.expected.value());
        } else {
            EXPECT_EQ(message.error(), c.expected.error()) << message.error().log_text();
        }
    }
    // Every row sends the same amount, so the last recorded request stands for all of them.
    const auto sent = fake_.last_request("POST", "/api/confirm");
    EXPECT_EQ(sent->header("Content-Type"), "application/json");
    EXPECT_EQ(sent->json(), Json({{"amount", 12.5}}));
}

TEST_F(ApiClientTest, AResendRefusedAgainIsNotRefreshedTwice)
{
    sign_in();
    // The star scripts the route for every method, as GET, DELETE and POST are all tried on it
    // below.
    fake_.on("*", "/api/always-401", ScriptedResponse::json(401, {{"error", "nee"}}));

    EXPECT_EQ(client_->get_json<UserDetails>("/api/always-401").error(), ApiErrorKind::unauthorized());
    // The first 401 renews the token and sends the request again; the second 401 is final. That
    // makes one renewal and two GETs. Without this limit a service that keeps refusing would keep
    // the client in a loop.
    EXPECT_EQ(refresh_requests(), 1u);
    EXPECT_EQ(fake_.count("GET", "/api/always-401"), 2u);

    // A status-only call reports the final 401 as a plain server error, where the typed and
    // message calls report unauthorized.
    EXPECT_EQ(client_->send_status_only(HttpMethod::Delete, "/api/always-401").error(),
              ApiErrorKind::server(401, "HTTP 401"));
    EXPECT_EQ(client_->send_json_message("/api/always-401", Json::object()).error(),
              ApiErrorKind::unauthorized());
    // One renewal for each of the three calls: the limit holds per call, so an earlier refusal
    // doesn't stop a later call from trying.
    EXPECT_EQ(refresh_requests(), 3u);
}

// Only the status counts. The empty 204 is a success, and the 404 gives "HTTP 404" although its
// body carries a readable error text.
TEST_F(ApiClientTest, StatusOnlyRule)
{
    sign_in();
    fake_.on("DELETE", "/api/goal/1", ScriptedResponse::empty(204));
    fake_.on("DELETE", "/api/goal/2", ScriptedResponse::json(404, {{"error", "Onbekend doel"}}));
    EXPECT_TRUE(client_->send_status_only(HttpMethod::Delete, "/api/goal/1"));
    EXPECT_EQ(client_->send_status_only(HttpMethod::Delete, "/api/goal/2").error(),
              ApiErrorKind::server(404, "HTTP 404"));
    EXPECT_EQ(fake_.last_request("DELETE", "/api/goal/1")->header("Authorization"),
              "Bearer " + tokens_.access_token);
}

TEST_F(ApiClientTest, PictureBearerGoesOnlyToTheServiceItself)
{
    sign_in();
    // Starts with a byte that can't begin a UTF-8 character, so the comparison below would notice
    // if the picture were treated as text on its way.
    const std::string png = "\x89PNG-bytes";
    fake_.on("GET", "/uploads/a.png", ScriptedResponse::text(200, png, "image/png"));
    // The fake service under another host name. Requests to it still arrive, so their headers can
    // be inspected, yet to the client it is a different host that must not get the token.
    const std::string other_host = "localhost:" + std::to_string(fake_.port());
    struct Case {
        std::string url_or_path;
        bool bearer;
    };
    const std::vector<Case> cases = {
        {"/uploads/a.png", true},
        {fake_.base_url() + "/uploads/a.png", true},
        {"http://" + other_host + "/uploads/a.png", false},
        // Joined to the base URL this names another host, with the base's host and port as user info.
        {"@" + other_host + "/uploads/a.png", false},
    };
    for (const auto& c : cases) {
        // Leaves only this row's request to be found; otherwise a row that sent nothing could pass
        // on the headers of the row before.
        fake_.clear_requests();
        auto bytes = client_->fetch_image_bytes(c.url_or_path);
        ASSERT_TRUE(bytes) << c.url_or_path << ": " << bytes.error().log_text();
        EXPECT_EQ(bytes.value(), png);
        const auto sent = fake_.last_request("GET", "/uploads/a.png");
        ASSERT_TRUE(sent) << c.url_or_path;
        // (A URL with user info gets libcurl's Basic header for it: that is not the bearer.)
        EXPECT_EQ(sent->header("Authorization") == "Bearer " + tokens_.access_token, c.bearer)
            << c.url_or_path;
        // Being unequal to the exact bearer header isn't enough: the token must not appear
        // anywhere in what another host receives.
        if (!c.bearer) {
            EXPECT_EQ(sent->header("Authorization").find(tokens_.access_token), std::string::npos);
        }
    }
}

TEST_F(ApiClientTest, PictureFailures)
{
    sign_in();
    fake_.on("GET", "/uploads/missing.png", ScriptedResponse::empty(404));
    fake_.on("GET", "/uploads/private.png", ScriptedResponse::empty(401));
    fake_.on("GET", "/uploads/cut.png",
             ScriptedResponse::cut_mid_body(std::string(5000, 'p'), 50, "image/png"));

    // Pictures have one fixed message for a refused status, and a 401 is a server error like the
    // 404 rather than unauthorized. The session's token is left alone, as the renewal count shows.
    EXPECT_EQ(client_->fetch_image_bytes("/uploads/missing.png").error(),
              ApiErrorKind::server(404, "kon afbeelding niet laden"));
    EXPECT_EQ(client_->fetch_image_bytes("/uploads/private.png").error(),
              ApiErrorKind::server(401, "kon afbeelding niet laden"));
    EXPECT_EQ(refresh_requests(), 0u) << "pictures are not retried";
    // Unlike a cut JSON answer, which is a decode error, a cut picture fails as a network error,
    // so half a picture is never returned as if it were whole.
    EXPECT_TRUE(client_->fetch_image_bytes("/uploads/cut.png").error().is_network());

    // Only the lower-case letters "http" mark an absolute address; this one becomes a path, and a bad URL.
    fake_.clear_requests();
    EXPECT_TRUE(
        client_->fetch_image_bytes(fake_.base_url().replace(0, 4, "HTTP") + "/x").error().is_network());
    // The request failed before anything was sent; the records were cleared above so that this can
    // be told.
    EXPECT_TRUE(fake_.requests().empty());
}

TEST_F(ApiClientTest, SignInGoesWithoutBearerAndA401IsTheServicesRefusal)
{
    sign_in();
    // The store already holds a session, which makes the missing Authorization header below a real
    // check and not just a result of having no token.
    auto signed_in = client_->post_auth<LoginResponse>(
        "/auth/mobile/login", {{"userOrEmail", "anna"}, {"password", "Wachtwoord-2024!"}, {"deviceId", "d"}});
    ASSERT_TRUE(signed_in) << signed_in.error().log_text();
    EXPECT_TRUE(signed_in->success);
    EXPECT_TRUE(signed_in->access_token.has_value());
    EXPECT_FALSE(fake_.last_request("POST", "/auth/mobile/login")->has_header("Authorization"));

    auto refused = client_->post_auth<LoginResponse>("/auth/mobile/login",
                                                     {{"userOrEmail", "anna"}, {"password", "fout"}});
    // A wrong password must show the service's own words. Here a 401 isn't an expired token, so it
    // becomes neither unauthorized nor a reason to renew.
    EXPECT_EQ(refused.error(), ApiErrorKind::server(401, "Onjuiste gebruikersnaam of wachtwoord."));
    EXPECT_EQ(refresh_requests(), 0u);

    // Scripted last, since the two sign-ins above need the fake's own answer on this route. A
    // success of 1 instead of true doesn't decode, even with status 200.
    fake_.on("POST", "/auth/mobile/login", ScriptedResponse::json(200, {{"success", 1}}));
    EXPECT_TRUE(client_->post_auth<LoginResponse>("/auth/mobile/login", Json::object()).error().is_decode());
}

TEST_F(ApiClientTest, MultipartUploadCarriesTheGivenBearer)
{
    // There is no sign_in() in this test, so the bearer the service sees can only be the one
    // passed in with the upload.
    fake_.on("POST", "/api/receipts/upload", ScriptedResponse::json(200, {{"ok", true}}));
    auto answer = client_->send_multipart(
        "/api/receipts/upload", {{"file", "jpegdata", "bon.jpg", std::string(mime_for_extension("bon.jpg"))}},
        std::string("tok"));
    ASSERT_TRUE(answer);
    const auto sent = fake_.last_request("POST", "/api/receipts/upload");
    EXPECT_EQ(sent->header("Authorization"), "Bearer tok");
    ASSERT_EQ(sent->parts.size(), 1u);
    EXPECT_EQ(sent->parts[0].content_type, "image/jpeg");
}

TEST_F(ApiClientTest, NoSecretReachesTheLog)
{
    // Comes before sign_in(), so that lines logged from the first step on are searched too.
    test::LogCapture capture;
    sign_in();
    const std::string password = "Geheim-Wachtwoord-77";
    fake_.state().add_account({.username = "bram", .email = "bram@tellura.test", .password = password});
    auto signed_in = client_->post_auth<LoginResponse>(
        "/auth/mobile/login",
        {{"userOrEmail", "bram"}, {"password", password}, {"deviceId", store_->device_id()}});
    ASSERT_TRUE(signed_in) << signed_in.error().log_text();
    // An authenticated call that has to renew its token, and a refused sign-in.
    fake_.state().expire_access_tokens();
    // The expired token is refused, renewed and the call sent again, so the log also covers the
    // renewal, and the store holds new tokens afterwards.
    ASSERT_TRUE(client_->get_json<UserDetails>("/api/userDetails"));
    (void)client_->post_auth<LoginResponse>("/auth/mobile/login",
                                            {{"userOrEmail", "bram"}, {"password", "x"}});

    const std::string log = capture.text();
    // Without this check an empty log would pass every search below.
    ASSERT_NE(log.find("/auth/mobile/login"), std::string::npos) << "debug lines were captured";
    // Built after the renewal on purpose: the store now gives the renewed tokens, while tokens_
    // still has those of the first sign-in and signed_in those of the second account. The header
    // and field names are listed as well, to catch a logged header or body whose value isn't among
    // the known secrets.
    std::vector<std::string> secrets = {password,
                                        tokens_.access_token,
                                        tokens_.refresh_token,
                                        *signed_in->access_token,
                                        *signed_in->refresh_token,
                                        *store_->access_token(),
                                        *store_->refresh_token(),
                                        "Authorization",
                                        "Bearer",
                                        "userOrEmail",
                                        "\"password\""};
    for (const auto& secret : secrets) {
        EXPECT_EQ(log.find(secret), std::string::npos) << "log holds " << secret << ":\n" << log;
    }
}

TEST_F(ApiClientTest, PlainHttpToAnotherHostIsWarnedAbout)
{
    test::LogCapture capture;
    // Loopback and https addresses draw no warning. base_origin() is called on both first because
    // that is the call that would log it.
    ApiClient loopback(store_, "http://127.0.0.1:1");
    ApiClient tls(store_, "https://api.example.test");
    EXPECT_TRUE(loopback.base_origin().has_value());
    EXPECT_TRUE(tls.base_origin().has_value());
    EXPECT_EQ(capture.text().find("plain http"), std::string::npos);
    // Said when the client first looks at its address, and only then.
    ApiClient plain(store_, "http://api.example.test/");
    // Making the client is not enough to log the warning.
    EXPECT_EQ(capture.text().find("plain http"), std::string::npos);
    EXPECT_TRUE(plain.base_origin().has_value());
    // Asked a second time to show that the warning isn't repeated.
    EXPECT_TRUE(plain.base_origin().has_value());
    const std::string log = capture.text();
    EXPECT_NE(log.find("plain http"), std::string::npos);
    // The first and the last occurrence are the same one, so the warning stands in the log exactly
    // once.
    EXPECT_EQ(log.find("plain http"), log.rfind("plain http"));
}

} // namespace
} // namespace tellura::api
