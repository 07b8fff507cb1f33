/*
 * Picks the service address and trims its end, so that a path beginning with "/" can be appended
 * directly.
 */
#include "core/api/base_url.hpp"

#include "core/platform/environment.hpp"
#include "core/settings.hpp"

namespace tellura::api {

std::string strip_trailing_slashes(std::string_view url)
{
    // "a//" becomes "a"; slashes alone end as an empty text, where back() must not be called.
    while (!url.empty() && url.back() == '/') {
        url.remove_suffix(1);
    }
    return std::string(url);
}

std::string base_url_from_environment()
{
    if (auto value = platform::environment_variable("TELLURA_BASE_URL")) {
        return strip_trailing_slashes(*value);
    }
    return strip_trailing_slashes(settings::kDefaultBaseUrl);
}

} // namespace tellura::api
