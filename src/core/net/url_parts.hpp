#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tellura::net {

// Scheme, host and port of a URL as libcurl itself reads it, so that a check on them judges the same host
// that a transfer would connect to ("http://a@b/x" is host b).
struct UrlOrigin {
    std::string scheme; // lower case
    std::string host;   // lower case; an IPv6 address keeps its brackets
    std::string port;   // the scheme's default port when the URL names none

    friend bool operator==(const UrlOrigin&, const UrlOrigin&) = default;
};

// Absent when libcurl cannot parse the URL (a missing scheme included).
std::optional<UrlOrigin> parse_origin(std::string_view url);

// "localhost", 127.0.0.0/8 and ::1.
bool is_loopback_host(std::string_view host);

// The URL without user info, query and fragment, for log lines.
std::string loggable_url(std::string_view url);

} // namespace tellura::net
