#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tellura::api {

// The two texts that a confirmation answer may carry at its top level. Any JSON is accepted; a body that
// is not JSON, not an object, nests too deep or is too large counts as an object without fields, and a
// member that is not a string counts as absent.
struct MessageBody {
    std::optional<std::string> message;
    std::optional<std::string> error;
};

MessageBody read_message_body(std::string_view body);

} // namespace tellura::api
