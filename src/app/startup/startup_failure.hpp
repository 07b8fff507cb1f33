#pragma once

#include <string_view>

namespace tellura::app {

// Ends a start-up that cannot go on: writes "Error: " and the description on standard error and returns
// the exit status 1 for main to return.
int report_startup_failure(std::string_view description);

} // namespace tellura::app
