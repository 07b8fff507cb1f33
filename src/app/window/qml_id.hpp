#pragma once

#include <QtGlobal>
#include <cmath>
#include <optional>

namespace tellura::app {

// An id as QML hands it over: a JavaScript number. Every id up to 2^53 - 1 is exact as a number, but Qt's own
// conversion of an argument to a 64-bit integer rounds (2^52 + 1 arrives as 2^52 + 2), so the window takes
// ids as numbers and converts them here. A number that is no exact integer id is no id at all.
inline std::optional<qint64> id_from_qml(double number)
{
    constexpr double largest_exact = 9007199254740991.0; // 2^53 - 1
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > largest_exact)
        return std::nullopt;
    return static_cast<qint64>(number);
}

} // namespace tellura::app
