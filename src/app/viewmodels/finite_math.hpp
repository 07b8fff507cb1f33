#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tellura::app {

// Service amounts are summed and subtracted on the client; a sum that would run off to infinity stays at the
// largest finite value instead, so a money text never turns into "€ 0,00" because of an overflow.
inline double clamp_to_finite(double value)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    if (std::isnan(value))
        return 0.0;
    return value > kMax ? kMax : (value < -kMax ? -kMax : value);
}

inline double finite_sum(double a, double b)
{
    return clamp_to_finite(a + b);
}

inline double finite_difference(double a, double b)
{
    return clamp_to_finite(a - b);
}

// Rounds half away from zero; NaN gives 0 and values beyond the 64-bit range stop at its ends.
inline std::int64_t round_to_int64(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    // 2^63 is exact as a double; anything at or above it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (rounded >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (rounded < -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

// Years move one step at a time; at the ends of the 32-bit range they stay where they are.
inline std::int32_t year_step(std::int32_t year, int step)
{
    const std::int64_t moved = std::int64_t(year) + step;
    if (moved > std::numeric_limits<std::int32_t>::max() || moved < std::numeric_limits<std::int32_t>::min())
        return year;
    return static_cast<std::int32_t>(moved);
}

} // namespace tellura::app
