#include "core/net/http_transport.hpp"

#include "core/net/abort.hpp"
#include "core/net/curl_library.hpp"
#include "core/net/url_parts.hpp"

#include <algorithm>
#include <charconv>
#include <curl/curl.h>
#include <memory>
#include <spdlog/spdlog.h>

namespace tellura::net {

namespace {

struct EasyHandleCache {
    CURL* handle = nullptr;
    ~EasyHandleCache()
    {
        if (handle != nullptr) {
            curl_ready().easy_cleanup(handle);
        }
    }
};

// One easy handle per thread, reset before every use: the reset keeps the handle's live connections, so
// consecutive calls from one worker reuse a kept-alive connection.
CURL* thread_easy_handle()
{
    thread_local EasyHandleCache cache;
    if (cache.handle == nullptr) {
        cache.handle = curl_ready().easy_init();
    } else {
        curl_ready().easy_reset(cache.handle);
    }
    return cache.handle;
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_ready().url_cleanup(u); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_ready().slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_ready().mime_free(mime); }
};

struct TransferState {
    HttpResponse response;
    bool headers_done = false;
    bool too_large = false;
    std::size_t max_body_bytes = 0;
};

std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lower_ascii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

size_t on_header(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    const size_t length = size * count;
    const std::string_view line = trim(std::string_view(data, length));
    if (line.starts_with("HTTP/")) {
        // A new answer begins: an interim 1xx or a proxy's CONNECT answer came before it.
        state->response.headers.clear();
        state->response.status = 0;
        state->headers_done = false;
        const auto space = line.find(' ');
        if (space != std::string_view::npos) {
            const std::string_view rest = line.substr(space + 1);
            int status = 0;
            std::from_chars(rest.data(), rest.data() + std::min<size_t>(3, rest.size()), status);
            state->response.status = status;
        }
        return length;
    }
    if (state->headers_done) {
        return length; // trailers of a chunked body
    }
    if (line.empty()) {
        state->headers_done = state->response.status >= 200;
        return length;
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        state->response.headers.push_back(
            HttpHeader{lower_ascii(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
    }
    return length;
}

size_t on_body(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    const size_t length = size * count;
    if (length > state->max_body_bytes - std::min(state->max_body_bytes, state->response.body.size())) {
        state->too_large = true;
        return 0; // makes libcurl end the transfer with CURLE_WRITE_ERROR
    }
    state->response.body.append(data, length);
    return length;
}

int on_progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return transfers_aborted() ? 1 : 0;
}

TransportErrorKind classify(CURLcode code, const TransferState& state)
{
    if (state.too_large) {
        return TransportErrorKind::TooLarge;
    }
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return TransportErrorKind::Aborted;
    case CURLE_OPERATION_TIMEDOUT:
        return TransportErrorKind::Timeout;
    default:
        break;
    }
    if (state.headers_done) {
        return TransportErrorKind::CutMidBody;
    }
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return TransportErrorKind::BadUrl;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CRL_BADFILE:
        return TransportErrorKind::ConnectFailed;
    default:
        return TransportErrorKind::Other;
    }
}

std::string describe(CURLcode code, const char* error_buffer)
{
    std::string text = curl_ready().easy_strerror(code);
    if (error_buffer != nullptr && error_buffer[0] != '\0') {
        text += ": ";
        text += error_buffer;
    }
    return text;
}

bool has_line_break(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool names_header(const std::vector<HttpHeader>& headers, std::string_view lower_case_name)
{
    return std::any_of(headers.begin(), headers.end(),
                       [&](const HttpHeader& h) { return lower_ascii(h.name) == lower_case_name; });
}

TransportError error(TransportErrorKind kind, std::string description)
{
    return TransportError{kind, std::move(description)};
}

} // namespace

HttpTransport::HttpTransport(TransportOptions options)
    : options_(std::move(options))
{
}

Result<HttpResponse, TransportError> HttpTransport::perform(const HttpRequest& request) const
{
    if (transfers_aborted()) {
        return fail(error(TransportErrorKind::Aborted, "transfers are shut down"));
    }
    if (!ensure_curl_initialized()) {
        return fail(error(TransportErrorKind::Other, "libcurl cannot be opened or set up"));
    }
    const CurlFunctions& lib = curl_ready();
    CURL* curl = thread_easy_handle();
    if (curl == nullptr) {
        return fail(error(TransportErrorKind::Other, "curl_easy_init failed"));
    }

    // Parse with the URL API first: a URL without a scheme is refused here instead of being guessed as http.
    if (request.url.find('\0') != std::string::npos) {
        return fail(error(TransportErrorKind::BadUrl, "URL holds a NUL character"));
    }
    std::unique_ptr<CURLU, UrlDeleter> url(lib.url());
    if (!url) {
        return fail(error(TransportErrorKind::Other, "out of memory"));
    }
    if (const CURLUcode rc = lib.url_set(url.get(), CURLUPART_URL, request.url.c_str(), 0); rc != CURLUE_OK) {
        return fail(error(TransportErrorKind::BadUrl, lib.url_strerror(rc)));
    }

    // The headers: the caller's, then "Expect:" so that a large body is not held back for a 100-continue.
    curl_slist* raw_headers = nullptr;
    auto append_header = [&raw_headers, &lib](const std::string& line) {
        curl_slist* grown = lib.slist_append(raw_headers, line.c_str());
        if (grown == nullptr) {
            return false;
        }
        raw_headers = grown;
        return true;
    };
    std::unique_ptr<curl_slist, SlistDeleter> header_guard;
    bool headers_ok = true;
    for (const auto& header : request.headers) {
        if (header.name.empty() || has_line_break(header.name) || has_line_break(header.value)) {
            lib.slist_free_all(raw_headers);
            return fail(error(TransportErrorKind::Other, "a request header holds a line break"));
        }
        // "Name;" is libcurl's way of sending a header with an empty value.
        headers_ok = headers_ok && append_header(header.value.empty() ? header.name + ";"
                                                                      : header.name + ": " + header.value);
    }
    headers_ok = headers_ok && append_header("Expect:");
    const bool sends_body = request.body.has_value() || !request.multipart.empty();
    if (!sends_body && request.method != HttpMethod::Get && request.method != HttpMethod::Delete &&
        !names_header(request.headers, "content-type")) {
        // An empty POST would otherwise claim to be a URL-encoded form.
        headers_ok = headers_ok && append_header("Content-Type:");
    }
    header_guard.reset(raw_headers);
    if (!headers_ok) {
        return fail(error(TransportErrorKind::Other, "out of memory"));
    }

    std::unique_ptr<curl_mime, MimeDeleter> mime;
    if (!request.multipart.empty()) {
        mime.reset(lib.mime_init(curl));
        if (!mime) {
            return fail(error(TransportErrorKind::Other, "out of memory"));
        }
        for (const auto& part : request.multipart) {
            curl_mimepart* mime_part = lib.mime_addpart(mime.get());
            if (mime_part == nullptr || lib.mime_name(mime_part, part.name.c_str()) != CURLE_OK ||
                lib.mime_data(mime_part, part.data.data(), part.data.size()) != CURLE_OK ||
                (part.file_name && lib.mime_filename(mime_part, part.file_name->c_str()) != CURLE_OK) ||
                (!part.content_type.empty() &&
                 lib.mime_type(mime_part, part.content_type.c_str()) != CURLE_OK)) {
                return fail(error(TransportErrorKind::Other, "could not build the multipart body"));
            }
        }
    }

    TransferState state;
    state.max_body_bytes = options_.max_body_bytes;
    char error_buffer[CURL_ERROR_SIZE] = {};

    lib.easy_setopt(curl, CURLOPT_CURLU, url.get());
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.easy_setopt(curl, CURLOPT_USERAGENT, options_.user_agent.c_str());
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connect_timeout.count()));
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.total_timeout.count()));
    lib.easy_setopt(curl, CURLOPT_HTTPHEADER, raw_headers);
    lib.easy_setopt(curl, CURLOPT_HEADERFUNCTION, &on_header);
    lib.easy_setopt(curl, CURLOPT_HEADERDATA, &state);
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    lib.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &on_progress);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);

    if (request.method == HttpMethod::Get) {
        lib.easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (request.method != HttpMethod::Post) {
        lib.easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method_name(request.method).data());
    }
    static const char kEmpty[] = "";
    if (mime) {
        lib.easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());
    } else if (request.body) {
        lib.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        lib.easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    } else if (request.method != HttpMethod::Get && request.method != HttpMethod::Delete) {
        lib.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        lib.easy_setopt(curl, CURLOPT_POSTFIELDS, kEmpty);
    }

    const auto started = std::chrono::steady_clock::now();
    const CURLcode code = lib.easy_perform(curl);
    const auto elapsed_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();

    long final_status = 0;
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &final_status);
    // The handle outlives this call; nothing it keeps may point at this call's locals.
    lib.easy_setopt(curl, CURLOPT_CURLU, nullptr);
    lib.easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    lib.easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    // CURLINFO_RESPONSE_CODE ignores a proxy's CONNECT answer; the header callback alone would not.
    state.headers_done = state.headers_done && final_status >= 200;

    const bool log_debug = spdlog::should_log(spdlog::level::debug);
    if (code != CURLE_OK && !state.headers_done) {
        TransportError failure = error(classify(code, state), describe(code, error_buffer));
        if (log_debug) {
            spdlog::debug("HTTP {} {} failed after {} ms: {} ({})", method_name(request.method),
                          loggable_url(request.url), elapsed_ms, kind_name(failure.kind),
                          failure.description);
        }
        return fail(std::move(failure));
    }

    HttpResponse response = std::move(state.response);
    response.status = static_cast<int>(final_status);
    if (code != CURLE_OK) {
        response.body_error = error(classify(code, state), describe(code, error_buffer));
    }
    if (log_debug) {
        spdlog::debug("HTTP {} {} -> {} in {} ms, {} body bytes{}{}", method_name(request.method),
                      loggable_url(request.url), response.status, elapsed_ms, response.body.size(),
                      response.body_error ? ", body failed: " : "",
                      response.body_error ? kind_name(response.body_error->kind) : "");
    }
    return response;
}

} // namespace tellura::net
