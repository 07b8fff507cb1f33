#pragma once

#include "core/json/record_schema.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tellura {

// The body of a call that the service refused.
struct ApiErrorBody {
    std::optional<std::string> error;
    std::optional<std::string> code;

    friend bool operator==(const ApiErrorBody&, const ApiErrorBody&) = default;
};

// The service's own message in a refusal body; absent when the body is empty, is not JSON, does not decode
// (an `error` that is not a text, or given twice) or holds no `error`.
std::optional<std::string> api_error_message(std::string_view body);

template <> struct json::Schema<ApiErrorBody> {
    static constexpr std::string_view name = "ApiErrorBody";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields =
        json::fields(field<&ApiErrorBody::error>("error"), field<&ApiErrorBody::code>("code"));
};

} // namespace tellura
