#include "app/selftest/console.hpp"
#include "app/selftest/diagnostic_text.hpp"
#include "app/selftest/modes.hpp"
#include "app/selftest/service_check.hpp"
#include "core/api/base_url.hpp"
#include "core/format/decimal.hpp"
#include "core/net/curl_library.hpp"
#include "core/net/http_transport.hpp"
#include "core/settings.hpp"

#include <chrono>

namespace tellura::selftest {
namespace {

// The connection check announces itself apart from the window's client (which sends version 0.1.0).
constexpr std::string_view kServiceCheckUserAgent = "TelluraDesktop/0.1 (Windows; Qt)";
constexpr std::chrono::milliseconds kServiceCheckTimeout{15'000};
constexpr std::size_t kShownBodyCharacters = 180;

} // namespace

Result<std::string, std::string> check_service(std::string_view base_url)
{
    if (!net::ensure_curl_initialized()) {
        return fail(std::string("the HTTP library could not be initialised"));
    }
    net::TransportOptions options;
    options.user_agent = std::string(kServiceCheckUserAgent);
    options.total_timeout = kServiceCheckTimeout;
    // No connect time-out of its own: the time-out of the whole request bounds the connect as well.
    options.connect_timeout = std::chrono::milliseconds{0};
    const net::HttpTransport transport(options);

    net::HttpRequest request;
    request.method = net::HttpMethod::Get;
    request.url = api::strip_trailing_slashes(base_url) + "/api/app-info";
    auto answer = transport.perform(request);
    if (!answer) {
        return fail(answer.error().description);
    }
    const net::HttpResponse& response = answer.value();
    const std::string body = response.body_error ? std::string() : utf8_lossy(response.body);
    return "HTTP " + integer_text(response.status) + " — " + first_characters(body, kShownBodyCharacters);
}

// Asks the built-in endpoint, never TELLURA_BASE_URL: the check is about the address the program ships with.
int run_service_selftest()
{
    auto checked = check_service(settings::kDefaultBaseUrl);
    if (!checked) {
        print_error_line("SELFTEST FAIL: " + checked.error());
        return 1;
    }
    print_line("SELFTEST OK: " + checked.value());
    return 0;
}

} // namespace tellura::selftest
