/*
 * Builds the table of libcurl functions on the first call of curl_functions() and hands out the
 * same table from then on. With TELLURA_CURL_LIBRARY defined, open_curl() opens that library and
 * bind() fills the table by symbol name; otherwise the table holds the addresses of the functions
 * linked into the program. Either way global_init runs through the finished table before a caller
 * sees it, and a failure at any step leaves callers with null.
 */
#include "core/net/curl_library.hpp"

#include "core/platform/shared_library.hpp"

#include <optional>
#include <spdlog/spdlog.h>

namespace tellura::net {

namespace {

#ifdef TELLURA_CURL_LIBRARY

// Looks every function up in the library; false when one is missing.
bool bind(CurlFunctions& functions, void* library)
{
    bool complete = true;
    const auto look_up = [&](auto& slot, const char* name) {
        // The cast takes its type from the slot, so the compiler cannot tell whether the name
        // belongs to it: slot and string must be kept in step by hand.
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(
            platform::shared_library_symbol(library, name));
        if (slot == nullptr) {
            spdlog::error("{} has no {}", TELLURA_CURL_LIBRARY, name);
            // The search goes on after a miss, so one run logs every missing function.
            complete = false;
        }
    };
    look_up(functions.global_init, "curl_global_init");
    look_up(functions.easy_init, "curl_easy_init");
    look_up(functions.easy_reset, "curl_easy_reset");
    look_up(functions.easy_cleanup, "curl_easy_cleanup");
    look_up(functions.easy_setopt, "curl_easy_setopt");
    look_up(functions.easy_perform, "curl_easy_perform");
    look_up(functions.easy_getinfo, "curl_easy_getinfo");
    look_up(functions.easy_strerror, "curl_easy_strerror");
    look_up(functions.free, "curl_free");
    look_up(functions.slist_append, "curl_slist_append");
    look_up(functions.slist_free_all, "curl_slist_free_all");
    look_up(functions.mime_init, "curl_mime_init");
    look_up(functions.mime_addpart, "curl_mime_addpart");
    look_up(functions.mime_name, "curl_mime_name");
    look_up(functions.mime_data_cb, "curl_mime_data_cb");
    look_up(functions.mime_filename, "curl_mime_filename");
    look_up(functions.mime_type, "curl_mime_type");
    look_up(functions.mime_free, "curl_mime_free");
    look_up(functions.url, "curl_url");
    look_up(functions.url_set, "curl_url_set");
    look_up(functions.url_get, "curl_url_get");
    look_up(functions.url_strerror, "curl_url_strerror");
    look_up(functions.url_cleanup, "curl_url_cleanup");
    return complete;
}

std::optional<CurlFunctions> open_curl()
{
    void* library = platform::open_shared_library(TELLURA_CURL_LIBRARY);
    if (library == nullptr) {
        spdlog::error("cannot open {}: no request can be made", TELLURA_CURL_LIBRARY);
        return std::nullopt;
    }
    CurlFunctions functions;
    if (!bind(functions, library)) {
        return std::nullopt;
    }
    return functions;
}

#else

std::optional<CurlFunctions> open_curl()
{
    // Filled by position, so the order must be that of the fields in CurlFunctions. Swapping
    // easy_reset and easy_cleanup, which share a signature, would still compile.
    return CurlFunctions{&::curl_global_init,   &::curl_easy_init,      &::curl_easy_reset,
                         &::curl_easy_cleanup,  &::curl_easy_setopt,    &::curl_easy_perform,
                         &::curl_easy_getinfo,  &::curl_easy_strerror,  &::curl_free,
                         &::curl_slist_append,  &::curl_slist_free_all, &::curl_mime_init,
                         &::curl_mime_addpart,  &::curl_mime_name,      &::curl_mime_data_cb,
                         &::curl_mime_filename, &::curl_mime_type,      &::curl_mime_free,
                         &::curl_url,           &::curl_url_set,        &::curl_url_get,
                         &::curl_url_strerror,  &::curl_url_cleanup};
}

#endif

} // namespace

const CurlFunctions* curl_functions()
{
    // A function-local static is initialised exactly once even when several worker threads get here
    // together; curl_global_init itself must not run twice at the same time. It is never undone (nor is the
    // library closed): handles cached by threads may outlive main().
    static const std::optional<CurlFunctions> ready = []() -> std::optional<CurlFunctions> {
        std::optional<CurlFunctions> functions = open_curl();
        // An empty result skips global_init and is stored like a full one, so a failed first
        // attempt is final: later calls return null without trying again.
        if (functions && functions->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            spdlog::error("curl_global_init failed");
            return std::nullopt;
        }
        return functions;
    }();
    // Points into the static itself. The table holds only plain function pointers and needs no
    // destructor, so threads cleaning up their handles at exit can still read it.
    return ready ? &*ready : nullptr;
}

} // namespace tellura::net
