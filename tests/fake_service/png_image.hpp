// Small PNG pictures drawn in memory, for avatars and receipt pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tellura::testing {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// An 8-bit RGB PNG of width x height pixels, each taken from `pixel(x, y)`.
std::string encode_png(int width, int height, const std::function<Rgb(int x, int y)>& pixel);

// A 2x2 PNG in one colour.
std::string tiny_png(Rgb colour = {0, 178, 184});

} // namespace tellura::testing
