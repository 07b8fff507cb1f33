#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tellura::selftest {

enum class Mode {
    Service,
    Store,
    Login,
    Crud,
    Thumb,
    ReceiptUpload,
    ReceiptsRaw,
    Inzicht,
    Savings,
    Lists,
    I18n,
    LanguagePreference,
};

struct Flag {
    std::string_view text;
    Mode mode;
};

// In the order they are tested: when several are given, the first of this list runs.
inline constexpr std::array<Flag, 12> kFlags{{
    {"--selftest", Mode::Service},
    {"--selftest-store", Mode::Store},
    {"--selftest-login", Mode::Login},
    {"--selftest-crud", Mode::Crud},
    {"--selftest-thumb", Mode::Thumb},
    {"--selftest-receipt-upload", Mode::ReceiptUpload},
    {"--selftest-receipts-raw", Mode::ReceiptsRaw},
    {"--selftest-inzicht", Mode::Inzicht},
    {"--selftest-savings", Mode::Savings},
    {"--selftest-lists", Mode::Lists},
    {"--selftest-i18n", Mode::I18n},
    {"--selftest-langpref", Mode::LanguagePreference},
}};

// The mode of the first flag that equals one of the arguments exactly (same characters, same case).
std::optional<Mode> requested_mode(const std::vector<std::string>& arguments);

// Runs the requested self-test to completion on the calling (main) thread and gives the exit status the
// process must end with; none when no self-test flag is present and the program starts normally.
// `arguments` are the program's arguments, its own path included. When start-up has not made the Qt
// application object yet, the test makes the one it needs (a GUI application only for the translation test,
// so that the others also run without a display).
std::optional<int> run_selftest_if_requested(const std::vector<std::string>& arguments);

// One self-test, run on the calling thread; its exit status.
int run_mode(Mode mode);

} // namespace tellura::selftest
