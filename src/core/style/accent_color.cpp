/*
 * Gives a default colour the hue and chroma of another colour. Both go from gamma-coded bytes
 * through linear light to OKLab, where the lightness of the first is joined with the a/b direction
 * of the second. The mix goes back to linear light, is drawn towards grey while a channel lies out
 * of range, and is then rounded to bytes.
 */
#include "core/style/accent_color.hpp"

#include <algorithm>
#include <cmath>

namespace tellura::style {

namespace {

struct LinearRgb {
    double r, g, b;
};

struct Oklab {
    double l, a, b;
};

// Bytes up to 10 take the straight segment (10 / 255 = 0.0392), 11 and above the power curve
// (0.0431).
double to_linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double to_gamma(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

// The OKLab matrices as their author published them, for linear sRGB.
Oklab to_oklab(Rgba colour)
{
    const LinearRgb c{to_linear(colour.r), to_linear(colour.g), to_linear(colour.b)};
    const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
    const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
    const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Cubing undoes the cube roots of to_oklab. Channels may come out below 0 or above 1 and are left
// so, because displayable() judges by that.
LinearRgb to_linear_rgb(Oklab colour)
{
    const double l = std::pow(colour.l + 0.3963377774 * colour.a + 0.2158037573 * colour.b, 3);
    const double m = std::pow(colour.l - 0.1055613458 * colour.a - 0.0638541728 * colour.b, 3);
    const double s = std::pow(colour.l - 0.0894841775 * colour.a - 1.2914855480 * colour.b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

bool displayable(const LinearRgb& c)
{
    // A hair of tolerance, so that colours which round into range are not desaturated for nothing.
    constexpr double lo = -1e-6;
    constexpr double hi = 1.0 + 1e-6;
    return c.r >= lo && c.r <= hi && c.g >= lo && c.g <= hi && c.b >= lo && c.b <= hi;
}

std::uint8_t to_channel(double linear)
{
    const double gamma = to_gamma(std::clamp(linear, 0.0, 1.0));
    return static_cast<std::uint8_t>(std::lround(std::clamp(gamma, 0.0, 1.0) * 255.0));
}

} // namespace

Rgba derive_accent_color(Rgba default_color, std::optional<Rgba> system_accent)
{
    if (!system_accent || system_accent->a == 0) {
        return default_color;
    }
    const Oklab base = to_oklab(default_color);
    const Oklab accent = to_oklab(*system_accent);
    const double chroma = std::hypot(accent.a, accent.b);
    // A grey accent has a chroma near 0, so its arbitrary hue carries no weight and the result is
    // a grey too.
    const double hue = std::atan2(accent.b, accent.a);
    const auto at_chroma = [&](double c) {
        return to_linear_rgb({base.l, c * std::cos(hue), c * std::sin(hue)});
    };

    LinearRgb result = at_chroma(chroma);
    if (!displayable(result)) {
        // The largest chroma that still shows, by bisection; chroma 0 (a grey) always shows.
        double shown = 0.0;
        double hidden = chroma;
        // `shown` stays displayable and `hidden` does not. Forty halvings narrow the gap to chroma
        // / 2^40, far below one byte step, and the result is taken from the `shown` side.
        for (int step = 0; step < 40; ++step) {
            const double middle = (shown + hidden) / 2;
            (displayable(at_chroma(middle)) ? shown : hidden) = middle;
        }
        result = at_chroma(shown);
    }
    return Rgba{to_channel(result.r), to_channel(result.g), to_channel(result.b), default_color.a};
}

} // namespace tellura::style
