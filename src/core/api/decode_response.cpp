/*
 * Maps an HTTP answer to a value or an ApiErrorKind under three rules: a typed body, the status
 * alone, or a confirmation text. Each rule tests for success first, and they differ in how they
 * treat a 401 and a body that broke off.
 */
#include "core/api/decode_response.hpp"

#include "core/api/message_body.hpp"
#include "core/api/status_text.hpp"
#include "core/records/api_error.hpp"

#include <algorithm>
#include <cstdint>

namespace tellura::api {

namespace {

constexpr std::string_view kSavedText = "Opgeslagen.";
constexpr std::string_view kSomethingWrongText = "Er ging iets mis.";

// Clamps before narrowing, so an out-of-range status cannot wrap into another one: 70000 becomes
// 65535 rather than 4464, and -1 becomes 0.
std::uint16_t status_code(int status)
{
    return static_cast<std::uint16_t>(std::clamp(status, 0, 0xFFFF));
}

} // namespace

namespace detail {

Result<std::string_view, ApiErrorKind> typed_answer_body(const net::HttpResponse& answer, On401 on_401)
{
    if (answer.is_success()) {
        if (answer.body_error) {
            return fail(ApiErrorKind::decode("body not read: " + answer.body_error->description));
        }
        // This view points into the answer's own body, so the answer must outlive it; decode_typed
        // decodes while it still holds the reference.
        return std::string_view(answer.body);
    }
    if (answer.status == 401 && on_401 == On401::Unauthorized) {
        return fail(ApiErrorKind::unauthorized());
    }
    // A body that broke off counts as empty: the fallback text is used.
    const std::string_view body = answer.body_error ? std::string_view() : std::string_view(answer.body);
    auto message = api_error_message(body);
    return fail(ApiErrorKind::server(status_code(answer.status),
                                     message ? std::move(*message) : http_status_message(answer.status)));
}

ApiErrorKind decode_failure(const json::DecodeError& error)
{
    return ApiErrorKind::decode(error.message);
}

} // namespace detail

Status<ApiErrorKind> status_only(const ApiAnswer& answer)
{
    if (!answer) {
        return fail(answer.error());
    }
    // body_error is not looked at here: a 2xx whose body broke off still counts as success.
    if (answer->is_success()) {
        return Unit{};
    }
    return fail(ApiErrorKind::server(status_code(answer->status), http_status_message(answer->status)));
}

Result<std::string, ApiErrorKind> confirmation_message(const ApiAnswer& answer)
{
    if (!answer) {
        return fail(answer.error());
    }
    const net::HttpResponse& response = answer.value();
    // Read before the status is judged, since success and failure both take their text from it. A
    // broken-off body is read as empty, so a 2xx stays a success here, unlike in
    // typed_answer_body.
    MessageBody texts =
        read_message_body(response.body_error ? std::string_view() : std::string_view(response.body));
    if (response.is_success()) {
        return texts.message ? std::move(*texts.message) : std::string(kSavedText);
    }
    if (response.status == 401) {
        return fail(ApiErrorKind::unauthorized());
    }
    return fail(ApiErrorKind::server(status_code(response.status), texts.error
                                                                       ? std::move(*texts.error)
                                                                       : std::string(kSomethingWrongText)));
}

} // namespace tellura::api
