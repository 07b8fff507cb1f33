/*
 * Prints a start-up error with an explicit length, since a string_view need not be
 * null-terminated.
 */
#include "app/startup/startup_failure.hpp"

#include <cstdio>

namespace tellura::app {

int report_startup_failure(std::string_view description)
{
    std::fprintf(stderr, "Error: %.*s\n", static_cast<int>(description.size()), description.data());
    std::fflush(stderr);
    return 1;
}

} // namespace tellura::app
