/*
 * Decides whether Qt Quick draws in software or is left to its own choice. window_renderer_for
 * gathers the environment and wraps the platform query in a callback, and choose_window_renderer
 * weighs the two using only its arguments. The result is just returned, so applying it is up to
 * the caller.
 */
#include "app/startup/window_renderer.hpp"

#include "core/platform/environment.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

namespace {

bool chosen(const std::optional<std::string>& variable)
{
    return variable.has_value() && !variable->empty();
}

} // namespace

RendererEnvironment renderer_environment()
{
    return RendererEnvironment{platform::environment_variable("QT_QUICK_BACKEND"),
                               platform::environment_variable("QMLSCENE_DEVICE"),
                               platform::environment_variable("QSG_RHI_BACKEND")};
}

WindowRenderer choose_window_renderer(const RendererEnvironment& environment,
                                      const std::function<platform::Rasteriser()>& ask_platform)
{
    // One non-empty variable is enough, whatever it names: QtDefault leaves it to Qt to read.
    if (chosen(environment.quick_backend) || chosen(environment.legacy_backend) ||
        chosen(environment.graphics_backend)) {
        return WindowRenderer::QtDefault;
    }
    return ask_platform() == platform::Rasteriser::CpuOnly ? WindowRenderer::Software
                                                           : WindowRenderer::QtDefault;
}

WindowRenderer window_renderer_for(std::string_view window_system)
{
    const WindowRenderer renderer = choose_window_renderer(
        renderer_environment(), [window_system] { return platform::window_rasteriser(window_system); });
    if (renderer == WindowRenderer::Software)
        spdlog::info("only the CPU rasterises windows here: the window is drawn in software");
    return renderer;
}

} // namespace tellura::app
