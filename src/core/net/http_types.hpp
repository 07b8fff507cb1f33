#pragma once

#include "core/net/user_agent.hpp"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tellura::net {

enum class HttpMethod { Get, Post, Put, Patch, Delete };

std::string_view method_name(HttpMethod method);

// One part of a multipart/form-data body. A part with a file name is sent as a file (the receipt upload);
// one without is a plain form field. The bytes are sent from where they are, never copied on the way.
struct MultipartPart {
    std::string name;
    std::string data;
    std::optional<std::string> file_name;
    std::string content_type; // empty: none sent (libcurl's default for the part)
    // Bytes held elsewhere for as long as the request is being sent (a file already in memory), sent in place
    // of `data`, so that a large file is not copied into every form built from it.
    std::optional<std::string_view> borrowed_data{};

    std::string_view bytes() const { return borrowed_data ? *borrowed_data : std::string_view(data); }
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    // The raw body, sent as is; the caller names its content type in `headers`.
    std::optional<std::string> body;
    // When not empty, the body is this multipart form instead (and `body` is ignored).
    std::vector<MultipartPart> multipart;
};

enum class TransportErrorKind {
    BadUrl,        // the URL could not be parsed or names a scheme other than http/https
    ConnectFailed, // name resolution, TCP connect or TLS handshake failed
    Timeout,       // the connect or the total time-out ran out
    CutMidBody,    // the answer began (status and headers arrived) but its body did not arrive whole
    Aborted,       // abort_all_transfers() ended it
    TooLarge,      // the body passed the size cap
    Other,         // anything else, e.g. the peer closed the connection before answering
};

std::string_view kind_name(TransportErrorKind kind);

struct TransportError {
    TransportErrorKind kind = TransportErrorKind::Other;
    std::string description; // short, for logs only; holds no header or body content
};

struct HttpResponse {
    int status = 0;
    // Headers of the final answer, names in lower case.
    std::vector<HttpHeader> headers;
    std::string body;
    // Set when the status and headers arrived but reading the body failed: the caller decides what a
    // half-read answer means (a typed call treats it as undecodable, a picture as no connection).
    std::optional<TransportError> body_error;

    std::optional<std::string_view> header(std::string_view lower_case_name) const;
    bool is_success() const { return status >= 200 && status <= 299; }
};

struct TransportOptions {
    std::chrono::milliseconds connect_timeout{15'000};
    // Counted from the start of connecting until the whole body has been read.
    std::chrono::milliseconds total_timeout{30'000};
    std::string user_agent{kUserAgent};
    // Bodies above this size are refused rather than kept in memory.
    std::size_t max_body_bytes = 64u * 1024u * 1024u;
};

} // namespace tellura::net
