#pragma once

namespace tellura::selftest {

// The self-tests of the command line; start-up maps each flag to one of them
// (app/startup/self_test_dispatch).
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

// Runs one self-test to completion on the calling (main) thread and gives the exit status the process ends
// with. `argc`/`argv` are the process's arguments: when start-up has not made the Qt application object yet,
// the test makes the one it needs from them (a GUI application only for the translation test, so that the
// others also run without a display). While the test runs, Qt's own messages go to the log instead of
// standard error, which carries only the test's failure line.
int run_selftest(Mode mode, int& argc, char** argv);

} // namespace tellura::selftest
