#include "app/selftest/console.hpp"
#include "app/selftest/diagnostic_text.hpp"
#include "app/selftest/main_client.hpp"
#include "app/selftest/modes.hpp"

namespace tellura::selftest {
namespace {

constexpr std::size_t kShownBodyCharacters = 600;

} // namespace

// The receipt list as the service sends it, undecoded: for telling a client-side decoding fault from a
// service-side one.
int run_receipts_raw_selftest()
{
    auto client = open_main_client();
    if (!client) {
        return creation_failure(client.error());
    }
    auto bytes = client.value()->fetch_image_bytes("/api/receipts/list");
    if (!bytes) {
        print_line("FAIL: " + bytes.error().display_text());
        return 0;
    }
    print_line("RECEIPTS RAW: " + first_characters(utf8_lossy(bytes.value()), kShownBodyCharacters));
    return 0;
}

} // namespace tellura::selftest
