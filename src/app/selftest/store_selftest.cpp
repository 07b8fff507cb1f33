#include "app/selftest/console.hpp"
#include "app/selftest/modes.hpp"
#include "core/auth/token_store.hpp"

#include <string>

namespace tellura::selftest {
namespace {

constexpr std::string_view kTestWord = "QWMPLRZXV";
constexpr std::int64_t kTestExpiryMs = 1900000000000;
constexpr std::int64_t kTestUserId = 42;

} // namespace

// Writes a session through the protected file, reads it back as a fresh store and signs out again, so the
// file ends without tokens but with the same device id it started with.
int run_store_selftest()
{
    auto store = auth::TokenStore::load();
    const std::string device_id = store->device_id();

    const std::string access_token = std::string("acc-").append(kTestWord);
    const std::string refresh_token = std::string("ref-").append(kTestWord);
    if (auto saved = store->set_tokens(access_token, refresh_token, kTestExpiryMs, kTestUserId); !saved) {
        return creation_failure(saved.error().describe());
    }

    auto reloaded = auth::TokenStore::load();
    const SessionData session = reloaded->session();
    const bool same = session.access_token == access_token && session.refresh_token == refresh_token &&
                      session.access_token_exp_ms == kTestExpiryMs &&
                      reloaded->has_user() == std::pair<bool, std::int64_t>{true, kTestUserId} &&
                      session.device_id == device_id;
    const bool both_tokens = same && reloaded->has_tokens();

    if (auto cleared = reloaded->clear(); !cleared) {
        return creation_failure(cleared.error().describe());
    }
    if (!both_tokens) {
        print_error_line("SELFTEST-STORE FAIL: token round-trip mismatch");
        return 1;
    }
    print_line("SELFTEST-STORE OK: DPAPI round-trip + stabiel deviceId (" + device_id + ")");
    return 0;
}

} // namespace tellura::selftest
