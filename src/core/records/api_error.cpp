/*
 * Gets the message of a refusal by decoding the body as an ApiErrorBody and moving its error text
 * out.
 */
#include "core/records/api_error.hpp"

#include "core/json/strict_decoder.hpp"

namespace tellura {

std::optional<std::string> api_error_message(std::string_view body)
{
    if (body.empty()) {
        return std::nullopt;
    }
    auto decoded = json::decode<ApiErrorBody>(body);
    if (!decoded) {
        return std::nullopt;
    }
    return std::move(decoded.value().error);
}

} // namespace tellura
