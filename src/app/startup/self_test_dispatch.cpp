#include "app/startup/self_test_dispatch.hpp"

#include "app/startup/startup_failure.hpp"

#include <string>

namespace tellura::app {

std::optional<std::string_view> requested_self_test(const CommandLine& command_line)
{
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
        {"--selftest", nullptr},
        {"--selftest-store", nullptr},
        {"--selftest-login", nullptr},
        {"--selftest-crud", nullptr},
        {"--selftest-thumb", nullptr},
        {"--selftest-receipt-upload", nullptr},
        {"--selftest-receipts-raw", nullptr},
        {"--selftest-inzicht", nullptr},
        {"--selftest-savings", nullptr},
        {"--selftest-lists", nullptr},
        {"--selftest-i18n", nullptr},
        {"--selftest-langpref", nullptr},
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
