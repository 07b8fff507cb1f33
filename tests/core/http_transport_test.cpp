/*
 * Runs the real HTTP transport against a scripted service on the local machine and checks both
 * what the service received and what the caller gets back. The result has two levels: no answer at
 * all is an error with a kind, while an answer that began is returned with its status, and a
 * failure in its body is reported in body_error. Aborting is state shared by all transports, so it
 * must be reset before another transfer can succeed.
 */
#include "core/net/abort.hpp"
#include "core/net/http_transport.hpp"
#include "fake_service/fake_service.hpp"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace tellura::net {
namespace {

using namespace std::chrono_literals;
using testing::FakeService;
using testing::ScriptedResponse;

class HttpTransportTest : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, so tests do not collide with each other or with a
    // running service; URLs must therefore be built from base_url().
    HttpTransportTest()
        : fake_(FakeService::Options{.port = 0, .stateful = false})
    {
    }
    // An abort outlasts the test that raised it. Without this reset, which also runs after a
    // failed assertion, the transfers of later tests in the same process would end as Aborted.
    void TearDown() override { reset_transfer_abort(); }

    HttpRequest request(HttpMethod method, const std::string& path) const
    {
        HttpRequest r;
        r.method = method;
        r.url = fake_.base_url() + path;
        return r;
    }

    FakeService fake_;
    HttpTransport transport_;
};

TEST_F(HttpTransportTest, SendsMethodHeadersBodyAndTheExactUserAgent)
{
    fake_.on("*", "/echo", ScriptedResponse::json(201, {{"ok", true}}).with_header("X-Trace", "abc"));

    HttpRequest post = request(HttpMethod::Post, "/echo?x=1");
    post.headers.push_back({"Content-Type", "application/json"});
    post.body = R"({"a":1})";
    auto answer = transport_.perform(post);
    ASSERT_TRUE(answer) << answer.error().description;
    EXPECT_EQ(answer->status, 201);
    EXPECT_EQ(answer->body, R"({"ok":true})");
    // The header was scripted as X-Trace; looking it up in lower case shows that names match
    // without regard to case.
    EXPECT_EQ(answer->header("x-trace"), "abc");
    EXPECT_FALSE(answer->body_error);

    const auto logged = fake_.last_request("POST", "/echo");
    ASSERT_TRUE(logged);
    EXPECT_EQ(logged->target, "/echo?x=1");
    EXPECT_EQ(logged->header("User-Agent"), "TelluraDesktop/0.1.0 (Windows; Qt)");
    EXPECT_EQ(logged->header("Content-Type"), "application/json");
    EXPECT_EQ(logged->body, R"({"a":1})");
    // An Expect header would ask the server for an interim reply before the body is sent, costing
    // an extra wait.
    EXPECT_FALSE(logged->has_header("Expect"));

    for (HttpMethod method : {HttpMethod::Get, HttpMethod::Put, HttpMethod::Patch, HttpMethod::Delete}) {
        ASSERT_TRUE(transport_.perform(request(method, "/echo")));
        // Taken from the end of the log because each pass sends one request to the same path.
        const auto sent = fake_.requests().back();
        EXPECT_EQ(sent.method, method_name(method));
        EXPECT_EQ(sent.body, "");
    }
}

TEST_F(HttpTransportTest, MultipartPartsArriveWithNamesFileNamesAndTypes)
{
    fake_.on("POST", "/upload", ScriptedResponse::json(200, {{"ok", true}}));
    HttpRequest upload = request(HttpMethod::Post, "/upload");
    // The explicit length keeps the embedded zero byte and what follows it; a plain C string would
    // end there.
    const std::string picture("\x89PNG\r\n\x1a\n\0binary", 14);
    upload.multipart.push_back({"file", picture, "bon.png", "image/png"});
    upload.multipart.push_back({"note", "lunch", std::nullopt, ""});
    // A part that borrows its bytes, larger than one read of the transfer.
    std::string scan(3 << 20, '\0');
    // 7 shares no factor with 256, so the pattern runs through all byte values, zero included,
    // before it repeats.
    for (std::size_t i = 0; i < scan.size(); ++i)
        scan[i] = static_cast<char>(i * 7);
    MultipartPart borrowed{"scan", "not sent", "scan.pdf", "application/pdf"};
    // Once borrowed data is set it replaces the part's own text, so "not sent" must not arrive.
    // The bytes belong to scan, which has to outlive perform().
    borrowed.borrowed_data = scan;
    upload.multipart.push_back(borrowed);
    ASSERT_TRUE(transport_.perform(upload));

    const auto logged = fake_.last_request("POST", "/upload");
    ASSERT_TRUE(logged);
    ASSERT_EQ(logged->parts.size(), 3u);
    EXPECT_EQ(logged->parts[2].filename, "scan.pdf");
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of binary data.
    EXPECT_TRUE(logged->parts[2].bytes == scan) << "the borrowed bytes arrive whole";
    EXPECT_EQ(logged->parts[0].name, "file");
    EXPECT_EQ(logged->parts[0].filename, "bon.png");
    EXPECT_EQ(logged->parts[0].content_type, "image/png");
    EXPECT_EQ(logged->parts[0].bytes, picture);
    EXPECT_EQ(logged->parts[1].name, "note");
    EXPECT_EQ(logged->parts[1].filename, "");
    EXPECT_EQ(logged->parts[1].bytes, "lunch");
}

TEST_F(HttpTransportTest, ABodyCutMidTransferIsToldFromARefusedConnection)
{
    fake_.on("GET", "/cut", ScriptedResponse::cut_mid_body(std::string(4000, 'x'), 100));
    auto cut = transport_.perform(request(HttpMethod::Get, "/cut"));
    ASSERT_TRUE(cut) << "the answer began, so it is an answer";
    EXPECT_EQ(cut->status, 200);
    ASSERT_TRUE(cut->body_error);
    EXPECT_EQ(cut->body_error->kind, TransportErrorKind::CutMidBody);

    // The URL is built before stop(), so it points at a port that was just in use and now has no
    // listener.
    const std::string dead_url = fake_.base_url() + "/cut";
    fake_.stop();
    HttpRequest refused;
    refused.url = dead_url;
    auto nothing = transport_.perform(refused);
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.error().kind, TransportErrorKind::ConnectFailed);
}

TEST_F(HttpTransportTest, TimeOutBeforeTheAnswer)
{
    fake_.on("GET", "/slow", ScriptedResponse::json(200, {{"late", true}}).after(3s));
    // The reply is due after 3 s and the limit is 300 ms. The 2 s bound below leaves room for a
    // slow machine, yet still proves that the call did not wait for the reply.
    HttpTransport quick(TransportOptions{.connect_timeout = 1s, .total_timeout = 300ms});
    const auto started = std::chrono::steady_clock::now();
    auto answer = quick.perform(request(HttpMethod::Get, "/slow"));
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().kind, TransportErrorKind::Timeout);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST_F(HttpTransportTest, UrlsThatAreNotHttpAreRefusedUnsent)
{
    // The third text begins like a good URL, but a second one is glued to its end, so checking
    // only the scheme would let it through.
    const std::vector<std::string> urls = {"", "/api/x", fake_.base_url() + "HTTP://x/y", "ftp://127.0.0.1/x",
                                           "file:///etc/passwd"};
    for (const auto& url : urls) {
        HttpRequest r;
        r.url = url;
        auto answer = transport_.perform(r);
        ASSERT_FALSE(answer) << url;
        EXPECT_EQ(answer.error().kind, TransportErrorKind::BadUrl) << url;
    }
    EXPECT_TRUE(fake_.requests().empty());
}

TEST_F(HttpTransportTest, RedirectsAreNotFollowed)
{
    fake_.on("GET", "/moved", ScriptedResponse::empty(302).with_header("Location", "/elsewhere"));
    auto answer = transport_.perform(request(HttpMethod::Get, "/moved"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 302);
    EXPECT_EQ(fake_.count("*", "/elsewhere"), 0u);
}

TEST_F(HttpTransportTest, BodiesOverTheCapAreRefused)
{
    fake_.on("GET", "/big", ScriptedResponse::text(200, std::string(200'000, 'x')));
    HttpTransport capped(TransportOptions{.max_body_bytes = 1000});
    auto answer = capped.perform(request(HttpMethod::Get, "/big"));
    // Passing the cap still yields an answer; the overflow is told in body_error, as for a cut
    // body.
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->body_error);
    EXPECT_EQ(answer->body_error->kind, TransportErrorKind::TooLarge);
}

TEST_F(HttpTransportTest, AbortEndsAHeldTransferPromptlyAndRefusesLaterOnes)
{
    fake_.on("GET", "/held", ScriptedResponse::json(200, {{"ok", true}}));
    fake_.hold_requests("/held");
    auto pending =
        std::async(std::launch::async, [&] { return transport_.perform(request(HttpMethod::Get, "/held")); });
    // Without this wait the abort could come before the transfer starts, and only the refusal of
    // new transfers would be tested.
    ASSERT_TRUE(fake_.wait_for_held(1));

    const auto aborted_at = std::chrono::steady_clock::now();
    abort_all_transfers();
    ASSERT_EQ(pending.wait_for(5s), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - aborted_at, 3s);
    auto answer = pending.get();
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().kind, TransportErrorKind::Aborted);

    // The path is still held, so this call can return only because it is refused up front.
    auto later = transport_.perform(request(HttpMethod::Get, "/held"));
    ASSERT_FALSE(later);
    EXPECT_EQ(later.error().kind, TransportErrorKind::Aborted);
    fake_.release_held();
}

} // namespace
} // namespace tellura::net
