#pragma once

#include "app/startup/command_line.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace tellura::app {

class TaskRunner;

// The self-test flags in the order they are looked for; the first one present runs, alone.
inline constexpr std::array<std::string_view, 12> kSelfTestFlags{
    "--selftest",         "--selftest-store",          "--selftest-login",        "--selftest-crud",
    "--selftest-thumb",   "--selftest-receipt-upload", "--selftest-receipts-raw", "--selftest-inzicht",
    "--selftest-savings", "--selftest-lists",          "--selftest-i18n",         "--selftest-langpref",
};

// What a self-test gets from start-up: the worker pool built before the dispatch and the process's
// arguments (the translation test makes a window of its own from them).
struct SelfTestEnvironment {
    TaskRunner& runner;
    int& argc;
    char** argv;
};

// One self-test: prints its result lines and returns the exit status of the process.
using SelfTestMode = int (*)(SelfTestEnvironment& environment);

// The first self-test flag present, in the order above; none for an interactive run.
std::optional<std::string_view> requested_self_test(const CommandLine& command_line);

// The mode behind a flag; null while a mode is not part of the program yet.
SelfTestMode self_test_mode(std::string_view flag);

// Runs the self-test of `flag` to completion on the calling (main) thread and returns its exit status. A flag
// whose mode is missing ends like a start-up failure: "Error: " and the reason on standard error, status 1.
int run_self_test(std::string_view flag, SelfTestEnvironment& environment);

} // namespace tellura::app
