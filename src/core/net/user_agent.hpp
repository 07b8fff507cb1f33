#pragma once

#include <string_view>

namespace tellura {

// The service tells clients apart by this exact text.
inline constexpr std::string_view kUserAgent = "TelluraDesktop/0.1.0 (Windows; Qt)";

} // namespace tellura
