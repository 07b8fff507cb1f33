#pragma once

#include <string_view>

namespace tellura::selftest {

// One line and a line break on standard output, flushed at once so that the lines keep their order even
// when the process ends right after.
void print_line(std::string_view line);

// The same on standard error: the single line written just before a self-test ends with status 1.
void print_error_line(std::string_view line);

// A self-test that cannot create what it needs ends like a failed start-up: "Error: " and the description
// on standard error, status 1 (the returned value).
int creation_failure(std::string_view description);

} // namespace tellura::selftest
