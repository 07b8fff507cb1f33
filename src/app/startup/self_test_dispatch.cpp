/*
 * Turns a self-test flag into a finished run and an exit status. requested_self_test finds the
 * flag, self_test_mode looks it up in a table of function pointers, and run_self_test calls what
 * it gets or reports that there is nothing to call. A flag must stand in both kSelfTestFlags and
 * the table to be found and run.
 */
#include "app/startup/self_test_dispatch.hpp"

#include "app/selftest/selftest.hpp"
#include "app/startup/startup_failure.hpp"

#include <string>

namespace tellura::app {

namespace {

// Fixes the mode at compile time, so that each one becomes a plain function whose address fits
// SelfTestMode; a pointer could not carry the mode as a captured value.
template <selftest::Mode mode> int run_mode(SelfTestEnvironment& environment)
{
    return selftest::run_selftest(mode, environment.argc, environment.argv);
}

} // namespace

std::optional<std::string_view> requested_self_test(const CommandLine& command_line)
{
    // The array's order decides, not the command line's: "--selftest-lists --selftest-store" gives
    // "--selftest-store".
    for (const std::string_view flag : kSelfTestFlags) {
        if (command_line.has(flag))
            return flag;
    }
    return std::nullopt;
}

SelfTestMode self_test_mode(std::string_view flag)
{
    // Each mode joins this table as it is written, under its flag.
    struct Entry {
        std::string_view flag;
        SelfTestMode mode;
    };
    static constexpr Entry kModes[] = {
        {"--selftest", &run_mode<selftest::Mode::Service>},
        {"--selftest-store", &run_mode<selftest::Mode::Store>},
        {"--selftest-login", &run_mode<selftest::Mode::Login>},
        {"--selftest-crud", &run_mode<selftest::Mode::Crud>},
        {"--selftest-thumb", &run_mode<selftest::Mode::Thumb>},
        {"--selftest-receipt-upload", &run_mode<selftest::Mode::ReceiptUpload>},
        {"--selftest-receipts-raw", &run_mode<selftest::Mode::ReceiptsRaw>},
        {"--selftest-inzicht", &run_mode<selftest::Mode::Inzicht>},
        {"--selftest-savings", &run_mode<selftest::Mode::Savings>},
        {"--selftest-lists", &run_mode<selftest::Mode::Lists>},
        {"--selftest-i18n", &run_mode<selftest::Mode::I18n>},
        {"--selftest-langpref", &run_mode<selftest::Mode::LanguagePreference>},
    };
    for (const Entry& entry : kModes) {
        if (entry.flag == flag)
            return entry.mode;
    }
    return nullptr;
}

int run_self_test(std::string_view flag, SelfTestEnvironment& environment)
{
    const SelfTestMode mode = self_test_mode(flag);
    if (mode == nullptr)
        return report_startup_failure("the self-test " + std::string(flag) + " is not part of this build");
    return mode(environment);
}

} // namespace tellura::app
