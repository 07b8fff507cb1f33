#include "core/net/http_transport.hpp"

#include "core/net/abort.hpp"
#include "core/net/curl_library.hpp"
#include "core/net/url_parts.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <curl/curl.h>
#include <memory>
#include <optional>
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

// Hands a part's bytes to libcurl as it sends them (and again from the start should it need to resend), so
// that libcurl keeps no copy of its own.
struct PartReader {
    std::string_view bytes;
    std::size_t offset = 0;

    static size_t read(char* buffer, size_t size, size_t count, void* user)
    {
        auto* reader = static_cast<PartReader*>(user);
        const std::size_t n = std::min(size * count, reader->bytes.size() - reader->offset);
        std::copy_n(reader->bytes.data() + reader->offset, n, buffer);
        reader->offset += n;
        return n;
    }
    static int seek(void* user, curl_off_t offset, int origin)
    {
        auto* reader = static_cast<PartReader*>(user);
        curl_off_t base = 0;
        if (origin == SEEK_CUR) {
            base = static_cast<curl_off_t>(reader->offset);
        } else if (origin == SEEK_END) {
            base = static_cast<curl_off_t>(reader->bytes.size());
        } else if (origin != SEEK_SET) {
            return CURL_SEEKFUNC_CANTSEEK;
        }
        const curl_off_t target = base + offset;
        if (target < 0 || target > static_cast<curl_off_t>(reader->bytes.size())) {
            return CURL_SEEKFUNC_FAIL;
        }
        reader->offset = static_cast<std::size_t>(target);
        return CURL_SEEKFUNC_OK;
    }
    static void free(void* user) { delete static_cast<PartReader*>(user); }
};

// Sets the part's body to `bytes`, which must outlive the transfer.
bool set_part_bytes(curl_mimepart* part, std::string_view bytes)
{
    auto reader = std::make_unique<PartReader>(PartReader{bytes});
    if (curl_ready().mime_data_cb(part, static_cast<curl_off_t>(bytes.size()), &PartReader::read,
                                  &PartReader::seek, &PartReader::free, reader.get()) != CURLE_OK) {
        return false;
    }
    reader.release(); // the part frees it
    return true;
}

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

using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;
using HeaderList = std::unique_ptr<curl_slist, SlistDeleter>;
using MimeBody = std::unique_ptr<curl_mime, MimeDeleter>;

// What must hold before any transfer starts: transfers not shut down, libcurl ready.
std::optional<TransportError> refusal_before_start()
{
    if (transfers_aborted()) {
        return error(TransportErrorKind::Aborted, "transfers are shut down");
    }
    if (!ensure_curl_initialized()) {
        return error(TransportErrorKind::Other, "libcurl cannot be opened or set up");
    }
    return std::nullopt;
}

// Parsed with libcurl's URL API first: a URL without a scheme is refused here instead of being guessed as
// http.
Result<UrlHandle, TransportError> parsed_url(const std::string& text)
{
    if (text.find('\0') != std::string::npos) {
        return fail(error(TransportErrorKind::BadUrl, "URL holds a NUL character"));
    }
    UrlHandle url(curl_ready().url());
    if (!url) {
        return fail(error(TransportErrorKind::Other, "out of memory"));
    }
    if (const CURLUcode rc = curl_ready().url_set(url.get(), CURLUPART_URL, text.c_str(), 0);
        rc != CURLUE_OK) {
        return fail(error(TransportErrorKind::BadUrl, curl_ready().url_strerror(rc)));
    }
    return url;
}

// The header lines: the caller's, then "Expect:" so that a large body is not held back for a 100-continue.
// A header whose name or value holds a line break would smuggle in lines of its own, and is refused.
Result<HeaderList, TransportError> header_list(const HttpRequest& request)
{
    HeaderList list;
    auto append = [&list](const std::string& line) {
        curl_slist* grown = curl_ready().slist_append(list.get(), line.c_str());
        if (grown == nullptr) {
            return false;
        }
        list.release(); // now part of `grown`
        list.reset(grown);
        return true;
    };
    for (const auto& header : request.headers) {
        if (header.name.empty() || has_line_break(header.name) || has_line_break(header.value)) {
            return fail(error(TransportErrorKind::Other, "a request header holds a line break"));
        }
        // "Name;" is libcurl's way of sending a header with an empty value.
        if (!append(header.value.empty() ? header.name + ";" : header.name + ": " + header.value)) {
            return fail(error(TransportErrorKind::Other, "out of memory"));
        }
    }
    bool appended = append("Expect:");
    const bool sends_body = request.body.has_value() || !request.multipart.empty();
    if (!sends_body && request.method != HttpMethod::Get && request.method != HttpMethod::Delete &&
        !names_header(request.headers, "content-type")) {
        // An empty POST would otherwise claim to be a URL-encoded form.
        appended = appended && append("Content-Type:");
    }
    if (!appended) {
        return fail(error(TransportErrorKind::Other, "out of memory"));
    }
    return list;
}

// The multipart form of the request; none when it has no parts.
Result<MimeBody, TransportError> multipart_body(CURL* curl, const std::vector<MultipartPart>& parts)
{
    MimeBody mime;
    if (parts.empty()) {
        return mime;
    }
    mime.reset(curl_ready().mime_init(curl));
    if (!mime) {
        return fail(error(TransportErrorKind::Other, "out of memory"));
    }
    for (const auto& part : parts) {
        curl_mimepart* mime_part = curl_ready().mime_addpart(mime.get());
        if (mime_part == nullptr || curl_ready().mime_name(mime_part, part.name.c_str()) != CURLE_OK ||
            !set_part_bytes(mime_part, part.bytes()) ||
            (part.file_name && curl_ready().mime_filename(mime_part, part.file_name->c_str()) != CURLE_OK) ||
            (!part.content_type.empty() &&
             curl_ready().mime_type(mime_part, part.content_type.c_str()) != CURLE_OK)) {
            return fail(error(TransportErrorKind::Other, "could not build the multipart body"));
        }
    }
    return mime;
}

// What every transfer keeps to: http and https only, certificates checked, no redirects followed, the
// time-outs, and the callbacks that collect the answer and let a shutdown abort the transfer.
void set_transfer_options(CURL* curl, const TransportOptions& options, CURLU* url, curl_slist* headers,
                          TransferState& state, char* error_buffer)
{
    const CurlFunctions& lib = curl_ready();
    lib.easy_setopt(curl, CURLOPT_CURLU, url);
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.easy_setopt(curl, CURLOPT_USERAGENT, options.user_agent.c_str());
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout.count()));
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.total_timeout.count()));
    lib.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    lib.easy_setopt(curl, CURLOPT_HEADERFUNCTION, &on_header);
    lib.easy_setopt(curl, CURLOPT_HEADERDATA, &state);
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    lib.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &on_progress);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
}

// The method, and the body: the multipart form, the caller's bytes, or an explicitly empty body for a method
// that would otherwise send none.
void set_method_and_body(CURL* curl, const HttpRequest& request, curl_mime* mime)
{
    const CurlFunctions& lib = curl_ready();
    if (request.method == HttpMethod::Get) {
        lib.easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (request.method != HttpMethod::Post) {
        lib.easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method_name(request.method).data());
    }
    static const char kEmpty[] = "";
    if (mime != nullptr) {
        lib.easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    } else if (request.body) {
        lib.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        lib.easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    } else if (request.method != HttpMethod::Get && request.method != HttpMethod::Delete) {
        lib.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        lib.easy_setopt(curl, CURLOPT_POSTFIELDS, kEmpty);
    }
}

// The handle outlives this call; nothing it keeps may point at this call's locals.
void forget_call_locals(CURL* curl)
{
    const CurlFunctions& lib = curl_ready();
    lib.easy_setopt(curl, CURLOPT_CURLU, nullptr);
    lib.easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    lib.easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
}

// How one finished transfer went, as libcurl left it.
struct TransferEnd {
    CURLcode code = CURLE_OK;
    long final_status = 0;
    std::int64_t elapsed_ms = 0;
};

// Runs the transfer that the handle is set up for.
TransferEnd run_transfer(CURL* curl)
{
    TransferEnd end;
    const auto started = std::chrono::steady_clock::now();
    end.code = curl_ready().easy_perform(curl);
    end.elapsed_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    curl_ready().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &end.final_status);
    return end;
}

// A failure when no answer arrived; otherwise the answer, with `body_error` when its body broke off.
Result<HttpResponse, TransportError> outcome_of(const HttpRequest& request, const TransferEnd& end,
                                                TransferState& state, const char* error_buffer)
{
    // CURLINFO_RESPONSE_CODE ignores a proxy's CONNECT answer; the header callback alone would not.
    state.headers_done = state.headers_done && end.final_status >= 200;

    const bool log_debug = spdlog::should_log(spdlog::level::debug);
    if (end.code != CURLE_OK && !state.headers_done) {
        TransportError failure = error(classify(end.code, state), describe(end.code, error_buffer));
        if (log_debug) {
            spdlog::debug("HTTP {} {} failed after {} ms: {} ({})", method_name(request.method),
                          loggable_url(request.url), end.elapsed_ms, kind_name(failure.kind),
                          failure.description);
        }
        return fail(std::move(failure));
    }

    HttpResponse response = std::move(state.response);
    response.status = static_cast<int>(end.final_status);
    if (end.code != CURLE_OK) {
        response.body_error = error(classify(end.code, state), describe(end.code, error_buffer));
    }
    if (log_debug) {
        spdlog::debug("HTTP {} {} -> {} in {} ms, {} body bytes{}{}", method_name(request.method),
                      loggable_url(request.url), response.status, end.elapsed_ms, response.body.size(),
                      response.body_error ? ", body failed: " : "",
                      response.body_error ? kind_name(response.body_error->kind) : "");
    }
    return response;
}

} // namespace

HttpTransport::HttpTransport(TransportOptions options)
    : options_(std::move(options))
{
}

Result<HttpResponse, TransportError> HttpTransport::perform(const HttpRequest& request) const
{
    if (auto refused = refusal_before_start()) {
        return fail(std::move(*refused));
    }
    CURL* curl = thread_easy_handle();
    if (curl == nullptr) {
        return fail(error(TransportErrorKind::Other, "curl_easy_init failed"));
    }
    auto url = parsed_url(request.url);
    if (!url) {
        return fail(url.error());
    }
    auto headers = header_list(request);
    if (!headers) {
        return fail(headers.error());
    }
    auto mime = multipart_body(curl, request.multipart);
    if (!mime) {
        return fail(mime.error());
    }

    TransferState state;
    state.max_body_bytes = options_.max_body_bytes;
    char error_buffer[CURL_ERROR_SIZE] = {};
    set_transfer_options(curl, options_, url->get(), headers->get(), state, error_buffer);
    set_method_and_body(curl, request, mime->get());
    const TransferEnd end = run_transfer(curl);
    forget_call_locals(curl);
    return outcome_of(request, end, state, error_buffer);
}

} // namespace tellura::net
