#pragma once

#include "core/util/result.hpp"

#include <string>

namespace tellura::app {

// Whether a window system can be reached, asked before the GUI application is made: Qt ends the process
// with an abort when no platform plugin starts, and a program started without a display should instead
// say why and end with status 1. Looks at the platform the GUI would pick (-platform, QT_QPA_PLATFORM, the
// session type, Qt's default) and, for X11 and Wayland, whether their display is named and reachable.
// Fails with a description of what is missing.
Status<std::string> check_display_available(int argc, const char* const* argv);

// While a guard lives, a fatal message of Qt (for example a platform plugin that loads but cannot open its
// display) ends the process with "Error: " and that message on standard error and exit status 1 instead of
// an abort. Make one around the creation of the GUI application.
class FatalMessageGuard {
public:
    FatalMessageGuard();
    ~FatalMessageGuard();
    FatalMessageGuard(const FatalMessageGuard&) = delete;
    FatalMessageGuard& operator=(const FatalMessageGuard&) = delete;

private:
    void* previous_handler_;
};

} // namespace tellura::app
