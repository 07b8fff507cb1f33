#pragma once

#include "core/util/result.hpp"

#include <string>
#include <string_view>

namespace tellura::selftest {

// One plain GET of base_url + "/api/app-info" with a client of its own (its own user agent, 15 s for the
// whole request, no session and no token). Any answer, whatever its status, gives the text
// "HTTP {status} — {first 180 characters of the body}"; no answer gives the HTTP client's error text.
Result<std::string, std::string> check_service(std::string_view base_url);

} // namespace tellura::selftest
