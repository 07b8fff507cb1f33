#include "app/selftest/console.hpp"
#include "app/selftest/diagnostic_text.hpp"
#include "app/selftest/modes.hpp"
#include "core/api/base_url.hpp"
#include "core/format/decimal.hpp"
#include "core/net/curl_global.hpp"
#include "core/net/http_transport.hpp"
#include "core/settings.hpp"

#include <chrono>
#include <string>

namespace tellura::selftest {
namespace {

// The connection check announces itself apart from the window's client (which sends version 0.1.0).
constexpr std::string_view kServiceCheckUserAgent = "TelluraDesktop/0.1 (Windows; Qt)";
constexpr std::chrono::milliseconds kServiceCheckTimeout{15'000};
constexpr std::size_t kShownBodyCharacters = 180;

} // namespace

// Asks the built-in endpoint, never TELLURA_BASE_URL: the check is about the address the program ships with.
// Any answer counts as reaching the service, whatever its status.
int run_service_selftest()
{
    if (!net::ensure_curl_initialized()) {
        print_error_line("SELFTEST FAIL: the HTTP library could not be initialised");
        return 1;
    }
    net::TransportOptions options;
    options.user_agent = std::string(kServiceCheckUserAgent);
    options.total_timeout = kServiceCheckTimeout;
    // No connect time-out of its own: the time-out of the whole request bounds the connect as well.
    options.connect_timeout = std::chrono::milliseconds{0};
    const net::HttpTransport transport(options);

    net::HttpRequest request;
    request.method = net::HttpMethod::Get;
    request.url = api::strip_trailing_slashes(settings::kDefaultBaseUrl) + "/api/app-info";

    auto answer = transport.perform(request);
    if (!answer) {
        print_error_line("SELFTEST FAIL: " + answer.error().description);
        return 1;
    }
    const net::HttpResponse& response = answer.value();
    const std::string body = response.body_error ? std::string() : utf8_lossy(response.body);
    print_line("SELFTEST OK: HTTP " + integer_text(response.status) + " — " +
               first_characters(body, kShownBodyCharacters));
    return 0;
}

} // namespace tellura::selftest
