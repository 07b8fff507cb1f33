#pragma once

#include <curl/curl.h>

namespace tellura::net {

// The libcurl functions the program calls. Where libcurl is opened at run time (the build's
// TELLURA_CURL_LIBRARY names its file; every build but Windows'), it is opened with the first request
// rather than with the program: libcurl and the TLS, HTTP/2, IDN, SSH and LDAP libraries it brings along
// cost every start milliseconds and several mebibytes that the sign-in screen does not need. Its symbols
// stay its own (they are not offered to libraries loaded later).
struct CurlFunctions {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_reset) easy_reset = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_free) free = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_mime_init) mime_init = nullptr;
    decltype(&::curl_mime_addpart) mime_addpart = nullptr;
    decltype(&::curl_mime_name) mime_name = nullptr;
    decltype(&::curl_mime_data_cb) mime_data_cb = nullptr;
    decltype(&::curl_mime_filename) mime_filename = nullptr;
    decltype(&::curl_mime_type) mime_type = nullptr;
    decltype(&::curl_mime_free) mime_free = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_set) url_set = nullptr;
    decltype(&::curl_url_get) url_get = nullptr;
    decltype(&::curl_url_strerror) url_strerror = nullptr;
    decltype(&::curl_url_cleanup) url_cleanup = nullptr;
};

// libcurl, opened and set up (curl_global_init) once, before the first handle is made; null when it cannot
// be opened or set up. Safe from any thread.
const CurlFunctions* curl_functions();

// Whether libcurl is ready; opens and sets it up on the first call.
inline bool ensure_curl_initialized()
{
    return curl_functions() != nullptr;
}

// libcurl's functions where it is known to be ready (a handle of it exists).
inline const CurlFunctions& curl_ready()
{
    return *curl_functions();
}

} // namespace tellura::net
