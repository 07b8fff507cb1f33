#include "core/auth/device_uuid.hpp"

#include "core/platform/random_bytes.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <random>

namespace tellura::auth {
namespace {

// The system source is documented never to fail; should it fail anyway, an id must still be made, and an id
// needs to be unique rather than secret.
void fill_fallback(std::array<std::uint8_t, 16>& bytes)
{
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (static_cast<std::uint64_t>(device()) << 32) | device();
    } catch (...) {
        // the clocks alone will have to do
    }
    std::mt19937_64 generator(seed);
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t word = generator();
        for (std::size_t j = 0; j < 8; ++j) {
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
}

} // namespace

std::string new_device_uuid()
{
    std::array<std::uint8_t, 16> bytes{};
    if (!platform::fill_random_bytes(bytes)) {
        fill_fallback(bytes);
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // variant binary 10

    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace tellura::auth
