/*
 * Compares the kind letter for letter, so "Danger" or an empty text ends at the accent colour like
 * a missing kind.
 */
#include "app/viewmodels/accent_color.hpp"

namespace tellura::app {

QColor accent_color_of_kind(const std::optional<std::string>& kind)
{
    if (!kind)
        return accent_color();
    if (*kind == "danger")
        return danger_color();
    if (*kind == "warning")
        return warning_color();
    if (*kind == "success")
        return success_color();
    return accent_color();
}

} // namespace tellura::app
