#pragma once

#include <string_view>

namespace tellura::platform {

// What turns a window's drawing into pixels on this machine.
enum class Rasteriser {
    // Could not be told (a window system the platform does not describe, no answer from it): nothing
    // follows from it.
    Unknown,
    // A graphics processor.
    Gpu,
    // Only a rasteriser on the CPU, which emulates a graphics interface in software: the Microsoft Basic
    // Render Driver on Windows, Mesa's llvmpipe or softpipe on Linux.
    CpuOnly,
};

// Tells, for windows of `window_system` (Qt's name of the platform: "windows", "xcb", "wayland", ...),
// whether the graphics interface Qt would draw them with runs on a GPU or only on the CPU. Asks what the
// system reports about its adapters or its display server; loads no graphics driver and makes no
// rendering context, so it costs a few milliseconds at most. A wrong answer must only cost speed: the
// caller may draw in software where a GPU was there, or keep emulated graphics where it was not.
Rasteriser window_rasteriser(std::string_view window_system);

} // namespace tellura::platform
