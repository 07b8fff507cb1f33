/*
 * Turns request methods and failure kinds into fixed texts and looks up response headers. The
 * texts are literals, so their views stay valid for the whole run.
 */
#include "core/net/http_types.hpp"

namespace tellura::net {

std::string_view method_name(HttpMethod method)
{
    switch (method) {
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Put:
        return "PUT";
    case HttpMethod::Patch:
        return "PATCH";
    case HttpMethod::Delete:
        return "DELETE";
    }
    return "GET";
}

std::string_view kind_name(TransportErrorKind kind)
{
    switch (kind) {
    case TransportErrorKind::BadUrl:
        return "bad URL";
    case TransportErrorKind::ConnectFailed:
        return "connect failed";
    case TransportErrorKind::Timeout:
        return "timeout";
    case TransportErrorKind::CutMidBody:
        return "cut mid-body";
    case TransportErrorKind::Aborted:
        return "aborted";
    case TransportErrorKind::TooLarge:
        return "body too large";
    case TransportErrorKind::Other:
        return "transfer failed";
    }
    return "transfer failed";
}

// Compares byte for byte, so "Content-Type" finds nothing where "content-type" does. The first of
// several equal names wins. The view points into this response and must not outlive it or a change
// to its headers.
std::optional<std::string_view> HttpResponse::header(std::string_view lower_case_name) const
{
    for (const auto& h : headers) {
        if (h.name == lower_case_name) {
            return std::string_view(h.value);
        }
    }
    return std::nullopt;
}

} // namespace tellura::net
