#pragma once

#include <chrono>

namespace tellura::app {

// The platform's double-click interval (the user's setting); a program without a GUI (some tests) uses the
// usual default. Read anew at every use, since the setting can change while the program runs.
std::chrono::milliseconds double_click_interval();

} // namespace tellura::app
