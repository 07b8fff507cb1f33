#pragma once

#include <string>
#include <string_view>

namespace tellura::api {

// Every trailing "/" removed, not only one.
std::string strip_trailing_slashes(std::string_view url);

// TELLURA_BASE_URL when it is set and valid UTF-8 (an empty value stays empty), else the built-in
// endpoint; trailing slashes removed.
std::string base_url_from_environment();

} // namespace tellura::api
