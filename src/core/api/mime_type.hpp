#pragma once

#include <string_view>

namespace tellura::api {

// Content type of an upload part, from the end of the file name (ASCII letters compared in lower case);
// "image/jpeg" for anything not recognised.
std::string_view mime_for_extension(std::string_view file_name);

} // namespace tellura::api
