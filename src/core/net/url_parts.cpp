/*
 * Takes URLs apart with libcurl's URL parser, for comparing origins and for log lines, and tells
 * whether a host is loopback. Both URL functions go through parse(), which yields a null handle on
 * any failure, and then fetch single components with part(). The loopback check works on the host
 * text alone and resolves no names.
 */
#include "core/net/url_parts.hpp"

#include "core/net/curl_library.hpp"

#include <curl/curl.h>
#include <memory>

namespace tellura::net {

namespace {

struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_ready().url_cleanup(handle); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

UrlHandle parse(std::string_view url)
{
    // libcurl reads a C string: an embedded NUL would silently shorten the URL that gets checked.
    if (url.find('\0') != std::string_view::npos) {
        return nullptr;
    }
    if (!ensure_curl_initialized()) {
        return nullptr;
    }
    UrlHandle handle(curl_ready().url());
    if (!handle) {
        return nullptr;
    }
    const std::string text(url);
    // Flags of 0 let libcurl guess nothing: "a.example/x" fails for want of a scheme.
    if (curl_ready().url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return nullptr;
    }
    return handle;
}

std::optional<std::string> part(CURLU* handle, CURLUPart which, unsigned int flags = 0)
{
    char* value = nullptr;
    // libcurl allocates the text it hands out, so it is copied and then released with libcurl's
    // own free.
    if (curl_ready().url_get(handle, which, &value, flags) != CURLUE_OK || value == nullptr) {
        return std::nullopt;
    }
    std::string copy(value);
    curl_ready().free(value);
    return copy;
}

std::string lower_ascii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

std::optional<UrlOrigin> parse_origin(std::string_view url)
{
    const UrlHandle handle = parse(url);
    if (!handle) {
        return std::nullopt;
    }
    auto scheme = part(handle.get(), CURLUPART_SCHEME);
    auto host = part(handle.get(), CURLUPART_HOST);
    auto port = part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) {
        return std::nullopt;
    }
    return UrlOrigin{lower_ascii(std::move(*scheme)), lower_ascii(std::move(*host)), std::move(*port)};
}

// Matches exactly, so the host must already be in lower case, as parse_origin() gives it.
bool is_loopback_host(std::string_view host)
{
    if (host == "localhost" || host == "[::1]" || host == "::1") {
        return true;
    }
    // 127.0.0.0/8 written as a dotted quad.
    if (!host.starts_with("127.")) {
        return false;
    }
    int dots = 0;
    for (char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

std::string loggable_url(std::string_view url)
{
    const UrlHandle handle = parse(url);
    if (!handle) {
        return "(unparsable URL)";
    }
    const auto scheme = part(handle.get(), CURLUPART_SCHEME);
    const auto host = part(handle.get(), CURLUPART_HOST);
    const auto port = part(handle.get(), CURLUPART_PORT);
    const auto path = part(handle.get(), CURLUPART_PATH);
    std::string text = scheme.value_or("?") + "://" + host.value_or("?");
    if (port) {
        text += ":" + *port;
    }
    text += path.value_or("/");
    return text;
}

} // namespace tellura::net
