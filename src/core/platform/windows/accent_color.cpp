#include "core/platform/accent_color.hpp"

#include <dwmapi.h>
#include <windows.h>

namespace tellura::platform {

std::optional<Rgba> desktop_accent_color()
{
    // The colour the desktop composes window frames with follows the user's accent colour; it comes as
    // 0xAARRGGBB.
    DWORD colour = 0;
    BOOL opaque = FALSE;
    if (FAILED(::DwmGetColorizationColor(&colour, &opaque))) {
        return std::nullopt;
    }
    return Rgba{static_cast<std::uint8_t>((colour >> 16) & 0xff),
                static_cast<std::uint8_t>((colour >> 8) & 0xff), static_cast<std::uint8_t>(colour & 0xff),
                static_cast<std::uint8_t>((colour >> 24) & 0xff)};
}

} // namespace tellura::platform
