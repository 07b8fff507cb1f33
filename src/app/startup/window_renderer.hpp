#pragma once

#include "core/platform/window_rasteriser.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tellura::app {

// How Qt Quick draws the window.
enum class WindowRenderer {
    // Qt's own choice: its graphics interface of the platform (Direct3D 11 on Windows, OpenGL on Linux),
    // or whatever the environment asks Qt for.
    QtDefault,
    // Qt Quick's software adaptation: the scene drawn with the raster paint engine, without a graphics
    // interface. Where that interface would itself be emulated on the CPU, this draws a 2D window like ours
    // sooner and with far less memory (no shader compiler, no emulated pipelines), and it repaints only
    // what changed.
    Software,
};

// The variables by which a user or a test chooses the scene graph or the graphics interface; unset or
// empty counts as no choice, as Qt counts it.
struct RendererEnvironment {
    std::optional<std::string> quick_backend;    // QT_QUICK_BACKEND
    std::optional<std::string> legacy_backend;   // QMLSCENE_DEVICE, its older name
    std::optional<std::string> graphics_backend; // QSG_RHI_BACKEND
};

RendererEnvironment renderer_environment();

// A choice in the environment stands; otherwise the software adaptation when the platform reports that
// only the CPU rasterises windows, Qt's default in every other case (a GPU, or no answer). The platform is
// asked only when the environment leaves the choice open.
WindowRenderer choose_window_renderer(const RendererEnvironment& environment,
                                      const std::function<platform::Rasteriser()>& ask_platform);

// The renderer for the windows of `window_system` (QGuiApplication::platformName()) on this machine, from
// the environment and the platform layer. Apply it after the GUI application exists and before the first
// window is made; QtDefault needs nothing applied.
WindowRenderer window_renderer_for(std::string_view window_system);

} // namespace tellura::app
