#pragma once

#include <QColor>
#include <optional>
#include <string>

namespace tellura::app {

// The colours the pages share.
inline QColor accent_color()
{
    return QColor(0x00, 0xb2, 0xb8);
}
inline QColor danger_color()
{
    return QColor(0xff, 0x57, 0x57);
}
inline QColor warning_color()
{
    return QColor(0xff, 0xc7, 0x00);
}
inline QColor success_color()
{
    return QColor(0x10, 0xb9, 0x81);
}

// The colour of a smart insight or an activity entry by the kind the service names: "danger", "warning" or
// "success" exactly as written; anything else, or none, is the accent colour.
QColor accent_color_of_kind(const std::optional<std::string>& kind);

} // namespace tellura::app
