#include "core/net/curl_global.hpp"

#include <curl/curl.h>

namespace tellura::net {

bool ensure_curl_initialized()
{
    // A function-local static is initialised exactly once even when several worker threads get here
    // together; curl_global_init itself must not run twice at the same time. It is never undone: handles
    // cached by threads may outlive main().
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

} // namespace tellura::net
