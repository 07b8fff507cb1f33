#pragma once

#include <string_view>

namespace tellura::api {

// Whether a receipt's picture path from the service may be put after "/api/receipts/" as it is. The path is
// inserted unescaped, so anything that could leave that folder or change what the request means is refused:
// a ".." segment (also written with %2e or behind a "\"), "?", "#", "\", white space, control characters,
// text that is not UTF-8, and the empty path.
bool is_safe_receipt_picture_path(std::string_view path);

} // namespace tellura::api
