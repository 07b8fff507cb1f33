// A loopback stand-in for the web service, for tests and for trying the program locally.
//
//   tellura::testing::FakeService svc;                      // listening on 127.0.0.1:<ephemeral>
//   svc.on("GET", "/api/categories", ScriptedResponse::json(200, nlohmann::json::array()));
//   ... point the client at svc.base_url() ...
//   EXPECT_EQ(svc.count("GET", "/api/categories"), 1u);
//
// Every request is logged, may be held at a barrier, then answered by the newest matching scripted route,
// else by the stateful service model (FakeState, see fake_state.hpp), else with 404. Each connection serves
// one request ("Connection: close"), so stopping never waits for an idle client.
//
// Path patterns (routes, count(), last_request(), hold_requests()):
//   "/api/x"        the path, whatever the query string
//   "/api/x?a=1"    path and query exactly as sent
//   "/api/x/*"      every target that starts with "/api/x/" (a trailing '*' makes a prefix)
// Method "*" matches every method.
#pragma once

#include "fake_service/fake_state.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tellura::testing {

// One part of a multipart/form-data request, in the order sent.
struct MultipartPart {
    std::string name{};
    std::string filename{};     // empty for a text part
    std::string content_type{}; // empty when the part names none
    std::string bytes{};
};

// A request as it arrived at the fake service.
struct LoggedRequest {
    std::string method{};
    std::string target{}; // path and query exactly as sent ("/api/transactions?year=2025&month=3")
    std::string path{};   // the path alone, percent-decoded
    std::string query{};  // the raw query without '?', empty when none
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};                 // raw body; empty for multipart requests (see parts)
    std::vector<MultipartPart> parts{}; // filled for multipart/form-data requests

    // First value of a header (name compared without letter case), "" when absent.
    std::string header(std::string_view name) const;
    bool has_header(std::string_view name) const;
    // Percent-decoded value of a query key, nullopt when absent.
    std::optional<std::string> query_param(std::string_view key) const;
    // The first part with that name, nullptr when there is none.
    const MultipartPart* part(std::string_view name) const;
    // The body parsed as JSON; a discarded value when it is not JSON.
    nlohmann::json json() const;
};

// What a scripted route answers.
struct ScriptedResponse {
    int status = 200;
    std::string body{};
    std::string content_type = "application/json";
    std::vector<std::pair<std::string, std::string>> headers{}; // extra response headers
    std::chrono::milliseconds delay{0};                         // wait this long before answering
    bool held = false; // wait at the barrier (see hold_requests) until the next release_held()
    // When set and below body.size(): send the headers with Content-Length of the whole body, then only
    // this many bytes of it, then close the connection.
    std::optional<std::size_t> cut_after{};

    static ScriptedResponse json(int status, const nlohmann::json& body);
    static ScriptedResponse text(int status, std::string body, std::string content_type = "text/plain");
    // An empty body with that status and no content type.
    static ScriptedResponse empty(int status);
    // Headers promising `body`, then `sent` bytes of it, then a closed connection.
    static ScriptedResponse cut_mid_body(std::string body, std::size_t sent,
                                         std::string content_type = "application/json");

    ScriptedResponse&& after(std::chrono::milliseconds d) &&
    {
        delay = d;
        return std::move(*this);
    }
    // Answers only once the test calls release_held(); until then the request counts as held. Unlike
    // hold_requests(), this holds exactly the requests that this answer goes to (the first one of a sequence,
    // for example), however many others of the same target come in meanwhile.
    ScriptedResponse&& held_back() &&
    {
        held = true;
        return std::move(*this);
    }
    ScriptedResponse&& with_header(std::string name, std::string value) &&
    {
        headers.emplace_back(std::move(name), std::move(value));
        return std::move(*this);
    }
};

// A callback route: nullopt passes the request on to older routes and then to the stateful model.
using ScriptedHandler = std::function<std::optional<ScriptedResponse>(const LoggedRequest&)>;

struct FakeServiceOptions {
    std::uint16_t port = 0; // 0 = ephemeral
    bool stateful = true;   // false: unscripted requests get 404 instead of the service model
};

class FakeService {
public:
    using Options = FakeServiceOptions;

    // Binds 127.0.0.1 and starts serving on a thread of its own; throws std::runtime_error if the port
    // cannot be bound (test set-up only).
    FakeService();
    explicit FakeService(Options options);
    ~FakeService(); // stop()
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    // A service with the demo accounts and data of DemoData::load already in its state.
    static std::unique_ptr<FakeService> with_demo_data(Options options = {});

    // Releases held and delayed requests, stops listening and joins the server thread. Idempotent.
    void stop();

    std::uint16_t port() const;
    std::string base_url() const; // "http://127.0.0.1:<port>"

    // The stateful service model (accounts, tokens, data, test knobs). Thread-safe.
    FakeState& state();

    // --- Scripted routes. The newest matching route answers first; they override the stateful model.
    // Always answers with `response`.
    void on(std::string method, std::string pattern, ScriptedResponse response);
    // The n-th matching request gets responses[n]; once they are used up the route stops matching.
    void on_sequence(std::string method, std::string pattern, std::vector<ScriptedResponse> responses);
    // Answers whatever the callback returns (called on a server thread; nullopt passes the request on).
    void on_call(std::string method, std::string pattern, ScriptedHandler handler);
    void clear_routes();

    // --- Request log (every request, in arrival order, including held and scripted ones).
    std::vector<LoggedRequest> requests() const;
    void clear_requests();
    std::size_t count(std::string_view method, std::string_view pattern) const;
    std::optional<LoggedRequest> last_request(std::string_view method, std::string_view pattern) const;

    // --- Barrier. While set, every request whose target matches `pattern` ("*" = all) waits after being
    // logged, until release_held(). Lets tests make requests arrive "at the same moment". The server has 32
    // threads, so hold at most 30 requests at once.
    void hold_requests(std::string pattern = "*");
    // Waits until at least n requests are being held (by the pattern or by a held-back answer); false on
    // time-out.
    bool wait_for_held(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    std::size_t held_count() const;
    // Lets every held request go on and stops holding new ones by pattern.
    void release_held();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_{};
};

// Whether a request target (path with optional query) matches a pattern as described at the top.
bool target_matches(std::string_view pattern, std::string_view target);

} // namespace tellura::testing
