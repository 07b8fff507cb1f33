#pragma once

#include "core/api/api_client.hpp"
#include "core/util/result.hpp"

#include <memory>
#include <string>

namespace tellura::selftest {

// The session store from the session file and the client built on it, exactly as start-up makes them, so
// a self-test sends what the window would send (stored token, TELLURA_BASE_URL, refresh on 401).
// The failure is the description for the "Error: " line.
Result<std::shared_ptr<api::ApiClient>, std::string> open_main_client();

} // namespace tellura::selftest
