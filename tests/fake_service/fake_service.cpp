#include "fake_service/fake_service.hpp"

#include "fake_service/calendar_text.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <httplib.h>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tellura::testing {

namespace {

// Folds ASCII letters only, which is enough for header names. Texts of different length are
// unequal.
bool iequals(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Decodes form-style query text: "a%20b" and "a+b" both become "a b". An escape that is incomplete
// or not hexadecimal, such as "%2" or "%zz", is kept as it stands.
std::string percent_decode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
                   hex_value(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool method_matches(std::string_view pattern, std::string_view method)
{
    return pattern == "*" || pattern == method;
}

// One scripted rule. on(), on_sequence() and on_call() each fill one of the three answer sources.
// The sequence shrinks as requests use it, so it is touched under the service's mutex.
struct Route {
    std::string method;
    std::string pattern;
    std::optional<ScriptedResponse> fixed;
    std::deque<ScriptedResponse> sequence; // used when neither fixed nor handler is set
    ScriptedHandler handler;
};

// Pseudo headers that the HTTP library adds to each request for its own bookkeeping.
bool is_pseudo_header(std::string_view name)
{
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

} // namespace

// ---- LoggedRequest ----

std::string LoggedRequest::header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (iequals(key, name)) {
            return value;
        }
    }
    // A missing header and an empty one look the same here; has_header() tells them apart.
    return {};
}

bool LoggedRequest::has_header(std::string_view name) const
{
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return iequals(h.first, name); });
}

// Returns the first match. Splitting happens before decoding, so an encoded "&" or "=" stays
// inside its value. For "a&b=1", "a" gives an empty text and "c" gives nullopt.
std::optional<std::string> LoggedRequest::query_param(std::string_view key) const
{
    std::string_view rest = query;
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
        const auto eq = pair.find('=');
        if (percent_decode(pair.substr(0, eq)) == key) {
            return eq == std::string_view::npos ? std::string{} : percent_decode(pair.substr(eq + 1));
        }
    }
    return std::nullopt;
}

// The pointer leads into this object's own list, so it must not outlive the request. Keep the copy
// that last_request() returns in a variable before asking it for a part.
const MultipartPart* LoggedRequest::part(std::string_view name) const
{
    auto it =
        std::find_if(parts.begin(), parts.end(), [&](const MultipartPart& p) { return p.name == name; });
    return it == parts.end() ? nullptr : &*it;
}

nlohmann::json LoggedRequest::json() const
{
    // With exceptions off, a body that is not JSON gives a discarded value, to be tested with
    // is_discarded(). A multipart request gives the same, since its content goes to `parts` and
    // `body` stays empty.
    return nlohmann::json::parse(body, nullptr, false);
}

// ---- ScriptedResponse ----

ScriptedResponse ScriptedResponse::json(int status, const nlohmann::json& body)
{
    ScriptedResponse r;
    r.status = status;
    r.body = body.dump();
    return r;
}

ScriptedResponse ScriptedResponse::text(int status, std::string body, std::string content_type)
{
    ScriptedResponse r;
    r.status = status;
    r.body = std::move(body);
    r.content_type = std::move(content_type);
    return r;
}

ScriptedResponse ScriptedResponse::empty(int status)
{
    ScriptedResponse r;
    r.status = status;
    // Without a content type, write_response() sets no Content-Type header either.
    r.content_type.clear();
    return r;
}

ScriptedResponse ScriptedResponse::cut_mid_body(std::string body, std::size_t sent, std::string content_type)
{
    ScriptedResponse r;
    r.body = std::move(body);
    r.content_type = std::move(content_type);
    // Has an effect only when `sent` is below the body size; otherwise write_response() sends the
    // whole body as usual.
    r.cut_after = sent;
    return r;
}

bool target_matches(std::string_view pattern, std::string_view target)
{
    if (pattern == "*") {
        return true;
    }
    if (!pattern.empty() && pattern.back() == '*') {
        return target.substr(0, pattern.size() - 1) == pattern.substr(0, pattern.size() - 1);
    }
    if (pattern.find('?') != std::string_view::npos) {
        return target == pattern;
    }
    return target.substr(0, target.find('?')) == pattern;
}

// ---- FakeService ----

struct FakeService::Impl {
    Options options;
    FakeState state;
    httplib::Server server;
    std::thread thread;
    std::uint16_t port = 0;

    // Guards the members below it. `port` is written before the server thread starts and does not
    // change afterwards, so it is read without the lock.
    mutable std::mutex mutex;
    std::condition_variable wake;            // barrier release, stop
    mutable std::condition_variable held_cv; // a request started waiting
    // Shared ownership lets a request go on with a route that clear_routes() has just removed.
    std::vector<std::shared_ptr<Route>> routes;
    std::vector<LoggedRequest> log;
    std::optional<std::string> hold_pattern;
    // Requests that began waiting since the last release, whether at the barrier or on a held
    // response.
    std::size_t held = 0;
    // Goes up with each release; a waiting request leaves when it differs from the number it saw
    // on arrival.
    std::uint64_t release_generation = 0;
    bool stopping = false;
    bool stopped = false;

    void start();
    void serve(const httplib::Request& req, httplib::Response& res, LoggedRequest logged);
    std::optional<ScriptedResponse> scripted(const LoggedRequest& request);
    void wait_at_barrier(const std::string& target);
    void wait_for_release(std::unique_lock<std::mutex>& lock);
    void pause(std::chrono::milliseconds delay);
};

namespace {

// Copies what is known before the body is read; the body and the parts are filled in by the
// handler that has a content reader.
LoggedRequest to_logged(const httplib::Request& req)
{
    LoggedRequest logged;
    logged.method = req.method;
    logged.target = req.target;
    logged.path = req.path;
    if (auto q = req.target.find('?'); q != std::string::npos) {
        logged.query = req.target.substr(q + 1);
    }
    for (const auto& [name, value] : req.headers) {
        if (!is_pseudo_header(name)) {
            logged.headers.emplace_back(name, value);
        }
    }
    return logged;
}

void write_response(const ScriptedResponse& reply, httplib::Response& res)
{
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        res.set_header(name, value);
    }
    if (reply.cut_after && *reply.cut_after < reply.body.size()) {
        // The library calls the provider after this function has returned and the reply is gone,
        // so the lambda shares ownership of its own copy.
        auto body = std::make_shared<std::string>(reply.body);
        const std::size_t sent = *reply.cut_after;
        // Returning false from the provider makes the library drop the connection after what was written,
        // so the client sees fewer bytes than the Content-Length it was promised.
        res.set_content_provider(body->size(), reply.content_type,
                                 [body, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset == 0 && sent > 0) {
                                         sink.write(body->data(), sent);
                                     }
                                     return false;
                                 });
        return;
    }
    // set_content() would add a Content-Type header, so a reply without one gets its body assigned
    // directly.
    if (reply.content_type.empty()) {
        res.body = reply.body;
    } else {
        res.set_content(reply.body, reply.content_type);
    }
}

} // namespace

void FakeService::Impl::start()
{
    // A waiting request occupies a thread, so at most 32 can wait at once and a further one does
    // not even reach the barrier. The library takes ownership of the pool.
    server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    // One request per connection: no idle keep-alive connection can hold up stop().
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(2);
    server.set_payload_max_length(32u * 1024u * 1024u);

    auto plain = [this](const httplib::Request& req, httplib::Response& res) {
        serve(req, res, to_logged(req));
    };
    auto with_body = [this](const httplib::Request& req, httplib::Response& res,
                            const httplib::ContentReader& reader) {
        LoggedRequest logged = to_logged(req);
        if (req.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& header) {
                    // The library announces a part before it delivers its bytes, so parts.back()
                    // in the next callback is the part being read.
                    logged.parts.push_back({header.name, header.filename, header.content_type, {}});
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    logged.parts.back().bytes.append(data, length);
                    return true;
                });
        } else {
            reader([&](const char* data, std::size_t length) {
                logged.body.append(data, length);
                return true;
            });
        }
        serve(req, res, std::move(logged));
    };
    // One pattern catches every path, which leaves the choice of an answer to serve().
    const std::string any = ".*";
    server.Get(any, plain);
    server.Options(any, plain);
    server.Post(any, with_body);
    server.Put(any, with_body);
    server.Patch(any, with_body);
    server.Delete(any, with_body);

    int bound = 0;
    if (options.port == 0) {
        bound = server.bind_to_any_port("127.0.0.1");
    } else if (server.bind_to_port("127.0.0.1", options.port)) {
        bound = options.port;
    }
    // Catches both failures: `bound` stays 0 when the requested port is taken, and is negative
    // when no free port could be bound.
    if (bound <= 0) {
        throw std::runtime_error("fake service: cannot bind 127.0.0.1");
    }
    port = static_cast<std::uint16_t>(bound);
    // listen_after_bind() blocks until the server stops, so it needs a thread of its own.
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() is a no-op until the server runs; wait so that an early stop() cannot be lost.
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The order is part of the contract. Logging comes before the barrier, so a test can inspect a
// request that is still waiting. The answer is chosen after the barrier, so a route added in the
// meantime still counts.
void FakeService::Impl::serve(const httplib::Request&, httplib::Response& res, LoggedRequest logged)
{
    {
        std::lock_guard lock(mutex);
        log.push_back(logged);
    }
    wait_at_barrier(logged.target);

    std::optional<ScriptedResponse> reply = scripted(logged);
    if (!reply && options.stateful) {
        reply = state.handle(logged);
    }
    if (!reply) {
        reply = ScriptedResponse::json(404, {{"error", "Niet gevonden"}, {"code", "not_found"}});
    }
    // A second place to wait, counted and released like the barrier. Any delay starts after the
    // release.
    if (reply->held) {
        std::unique_lock lock(mutex);
        wait_for_release(lock);
    }
    if (reply->delay.count() > 0) {
        pause(reply->delay);
    }
    write_response(*reply, res);
}

std::optional<ScriptedResponse> FakeService::Impl::scripted(const LoggedRequest& request)
{
    std::vector<std::shared_ptr<Route>> snapshot;
    {
        std::lock_guard lock(mutex);
        // Newest first, so a later route overrides an earlier one for the same target.
        snapshot.assign(routes.rbegin(), routes.rend());
    }
    for (const auto& route : snapshot) {
        if (!method_matches(route->method, request.method) ||
            !target_matches(route->pattern, request.target)) {
            continue;
        }
        if (route->handler) {
            // Called without the lock, so a callback may use the service's own accessors.
            if (auto reply = route->handler(request)) {
                return reply;
            }
            // A callback that returns nothing passes the request on to older routes.
            continue;
        }
        std::lock_guard lock(mutex);
        if (route->fixed) {
            return route->fixed;
        }
        // Taken under the lock, so two simultaneous requests cannot get the same item. A used-up
        // sequence is skipped: with a fixed 200 and a later sequence of one 500, the first request
        // gets 500 and the next one 200.
        if (!route->sequence.empty()) {
            ScriptedResponse next = std::move(route->sequence.front());
            route->sequence.pop_front();
            return next;
        }
    }
    return std::nullopt;
}

void FakeService::Impl::wait_at_barrier(const std::string& target)
{
    // The pattern check and the wait share one lock, so a release cannot slip in between and leave
    // this request waiting.
    std::unique_lock lock(mutex);
    if (!hold_pattern || !target_matches(*hold_pattern, target)) {
        return;
    }
    wait_for_release(lock);
}

void FakeService::Impl::wait_for_release(std::unique_lock<std::mutex>& lock)
{
    if (stopping) {
        return;
    }
    // Comparing generations lets a request go even if hold_requests() sets a new pattern before
    // its thread wakes up.
    const auto generation = release_generation;
    ++held;
    held_cv.notify_all();
    // release_held() counts the request as let go at once, before its thread wakes up: a test that releases
    // and then waits for its client to be done never takes a request still waking up for one still held.
    wake.wait(lock, [&] { return stopping || release_generation != generation; });
}

// Waits on `wake` instead of sleeping, so stop() cuts a long delay short. A release also wakes it,
// but the predicate then sends it back to waiting for the remaining time.
void FakeService::Impl::pause(std::chrono::milliseconds delay)
{
    std::unique_lock lock(mutex);
    wake.wait_for(lock, delay, [&] { return stopping; });
}

FakeService::FakeService()
    : FakeService(Options{})
{
}

FakeService::FakeService(Options options)
    : impl_(std::make_unique<Impl>())
{
    // Must precede start(), which reads the port from the options.
    impl_->options = options;
    impl_->start();
}

FakeService::~FakeService()
{
    // The thread has to be joined before Impl is destroyed, because destroying a joinable
    // std::thread ends the process.
    stop();
}

std::unique_ptr<FakeService> FakeService::with_demo_data(Options options)
{
    auto service = std::make_unique<FakeService>(options);
    DemoData::load(service->state());
    return service;
}

// Can be called more than once; later calls return at once.
void FakeService::stop()
{
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->stopped) {
            return;
        }
        impl_->stopped = true;
        impl_->stopping = true;
    }
    // Comes before the join: the server thread ends only after its pool is done, and a request
    // still waiting would keep it there for good.
    impl_->wake.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) {
        impl_->thread.join();
    }
}

std::uint16_t FakeService::port() const
{
    return impl_->port;
}

std::string FakeService::base_url() const
{
    return "http://127.0.0.1:" + fake::int_text(impl_->port);
}

FakeState& FakeService::state()
{
    return impl_->state;
}

void FakeService::on(std::string method, std::string pattern, ScriptedResponse response)
{
    auto route = std::make_shared<Route>();
    route->method = std::move(method);
    route->pattern = std::move(pattern);
    route->fixed = std::move(response);
    std::lock_guard lock(impl_->mutex);
    impl_->routes.push_back(std::move(route));
}

void FakeService::on_sequence(std::string method, std::string pattern,
                              std::vector<ScriptedResponse> responses)
{
    auto route = std::make_shared<Route>();
    route->method = std::move(method);
    route->pattern = std::move(pattern);
    route->sequence.assign(std::make_move_iterator(responses.begin()),
                           std::make_move_iterator(responses.end()));
    std::lock_guard lock(impl_->mutex);
    impl_->routes.push_back(std::move(route));
}

// The handler runs on a pool thread, possibly for several requests at once, so whatever it
// captures needs its own locking and must outlive the route.
void FakeService::on_call(std::string method, std::string pattern, ScriptedHandler handler)
{
    auto route = std::make_shared<Route>();
    route->method = std::move(method);
    route->pattern = std::move(pattern);
    route->handler = std::move(handler);
    std::lock_guard lock(impl_->mutex);
    impl_->routes.push_back(std::move(route));
}

void FakeService::clear_routes()
{
    std::lock_guard lock(impl_->mutex);
    impl_->routes.clear();
}

std::vector<LoggedRequest> FakeService::requests() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

void FakeService::clear_requests()
{
    std::lock_guard lock(impl_->mutex);
    impl_->log.clear();
}

// Includes requests that are still waiting, since they are logged on arrival. "*" for both
// arguments counts the whole log.
std::size_t FakeService::count(std::string_view method, std::string_view pattern) const
{
    std::lock_guard lock(impl_->mutex);
    return static_cast<std::size_t>(
        std::count_if(impl_->log.begin(), impl_->log.end(), [&](const LoggedRequest& r) {
            return method_matches(method, r.method) && target_matches(pattern, r.target);
        }));
}

std::optional<LoggedRequest> FakeService::last_request(std::string_view method,
                                                       std::string_view pattern) const
{
    std::lock_guard lock(impl_->mutex);
    for (auto it = impl_->log.rbegin(); it != impl_->log.rend(); ++it) {
        if (method_matches(method, it->method) && target_matches(pattern, it->target)) {
            return *it;
        }
    }
    return std::nullopt;
}

// Replaces an earlier pattern. Requests that already wait are not affected and stay until
// release_held() or stop().
void FakeService::hold_requests(std::string pattern)
{
    std::lock_guard lock(impl_->mutex);
    impl_->hold_pattern = std::move(pattern);
}

// Returns false if fewer than n requests are waiting when the time is up.
bool FakeService::wait_for_held(std::size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(impl_->mutex);
    return impl_->held_cv.wait_for(lock, timeout, [&] { return impl_->held >= n; });
}

std::size_t FakeService::held_count() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->held;
}

// Lets go of the waiting requests and removes the pattern, so later ones pass the barrier freely.
// A response marked as held still waits for the next release. The three changes share one lock, so
// no thread sees a new generation with an old count.
void FakeService::release_held()
{
    {
        std::lock_guard lock(impl_->mutex);
        impl_->hold_pattern.reset();
        ++impl_->release_generation;
        impl_->held = 0;
    }
    impl_->wake.notify_all();
}

} // namespace tellura::testing
