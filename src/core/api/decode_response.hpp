#pragma once

#include "core/api/api_error.hpp"
#include "core/json/strict_decoder.hpp"
#include "core/net/http_types.hpp"
#include "core/util/result.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tellura::api {

namespace detail {

enum class On401 { Unauthorized, ServerError };

// The body of a 2xx answer, or the failure that the answer means: a 2xx whose body did not arrive whole is
// Decode; 401 is Unauthorized (or, for the unauthenticated calls, a Server error like any other); any other
// status is Server with the service's "error" text or "HTTP {status}".
Result<std::string_view, ApiErrorKind> typed_answer_body(const net::HttpResponse& answer, On401 on_401);

ApiErrorKind decode_failure(const json::DecodeError& error);

template <typename T> struct BodyDecoder {
    static auto decode(std::string_view body) { return json::decode<T>(body); }
};
template <typename R> struct BodyDecoder<std::vector<R>> {
    static auto decode(std::string_view body) { return json::decode_list<R>(body); }
};

template <typename T> Result<T, ApiErrorKind> decode_typed(const net::HttpResponse& answer, On401 on_401)
{
    auto body = typed_answer_body(answer, on_401);
    if (!body) {
        return fail(body.error());
    }
    auto decoded = BodyDecoder<T>::decode(body.value());
    if (!decoded) {
        return fail(decode_failure(decoded.error()));
    }
    return std::move(decoded).value();
}

} // namespace detail

// The typed answer of an authenticated call. T is a record or a std::vector of records (a bare JSON array).
template <typename T> Result<T, ApiErrorKind> decode_response(const net::HttpResponse& answer)
{
    return detail::decode_typed<T>(answer, detail::On401::Unauthorized);
}

// The typed answer of sign-in and two-factor verification: a 401 there is a refusal with the service's own
// message, not a lost session.
template <typename T> Result<T, ApiErrorKind> decode_auth_response(const net::HttpResponse& answer)
{
    return detail::decode_typed<T>(answer, detail::On401::ServerError);
}

// An answer of any status, or the failure that kept it from arriving.
using ApiAnswer = Result<net::HttpResponse, ApiErrorKind>;

// The typed answer of an authenticated request, or the failure that kept it from arriving.
template <typename T> Result<T, ApiErrorKind> decode_answer(const ApiAnswer& answer)
{
    if (!answer) {
        return fail(answer.error());
    }
    return decode_response<T>(answer.value());
}

// The rule of the calls whose answer body is ignored: 2xx is success; any other status (401 included) is
// Server with "HTTP {status}", the body unread; a failure of the request passes through.
Status<ApiErrorKind> status_only(const ApiAnswer& answer);

// The rule of the calls whose answer is a confirmation: on 2xx its "message", or "Opgeslagen." when it has
// none; 401 is Unauthorized; any other status is Server with its "error", or "Er ging iets mis.".
Result<std::string, ApiErrorKind> confirmation_message(const ApiAnswer& answer);

} // namespace tellura::api
