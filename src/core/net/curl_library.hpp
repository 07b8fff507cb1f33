#pragma once

namespace tellura::net {

// libcurl's process-wide set-up, done once before the first handle is made; false when it failed.
bool ensure_curl_initialized();

} // namespace tellura::net
