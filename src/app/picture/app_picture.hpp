#pragma once

#include <string>

namespace tellura::app {

// The program's own picture (the window icon) as a 512 × 512 PNG file: a known-good picture that a
// self-test can send to the service.
std::string app_picture_png();

} // namespace tellura::app
