#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tellura {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// "#00b2b8" as the service sends category colours; blanks around it and repeated "#" are tolerated.
// Anything that is not six hexadecimal bytes after that gives nothing. Parsed colours are opaque.
std::optional<Rgba> parse_hex_color(std::string_view text);

} // namespace tellura
