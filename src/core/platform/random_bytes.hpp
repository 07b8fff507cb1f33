#pragma once

#include <cstdint>
#include <span>

namespace tellura::platform {

// Fills `out` from the operating system's cryptographic random source; false when that source failed.
[[nodiscard]] bool fill_random_bytes(std::span<std::uint8_t> out);

} // namespace tellura::platform
