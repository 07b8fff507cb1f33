/*
 * Builds the process logger in one pass, from the colour word in the environment to the sink, the
 * logger and its levels.
 */
#include "app/startup/logging.hpp"

#include "core/platform/environment.hpp"

#include <memory>
#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace tellura::app {

LogStyle log_style_from(std::optional<std::string_view> value)
{
    // An empty optional equals no string, so an unset variable ends at Auto, as does "Always",
    // because the match is exact.
    if (value == "always")
        return LogStyle::Always;
    if (value == "never")
        return LogStyle::Never;
    return LogStyle::Auto;
}

void configure_logger()
{
    const auto style_text = platform::environment_variable("TELLURA_LOG_STYLE");
    spdlog::color_mode mode = spdlog::color_mode::automatic;
    switch (log_style_from(style_text ? std::optional<std::string_view>(*style_text) : std::nullopt)) {
    case LogStyle::Always:
        mode = spdlog::color_mode::always;
        break;
    case LogStyle::Never:
        mode = spdlog::color_mode::never;
        break;
    case LogStyle::Auto:
        break;
    }

    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>(mode);
    auto logger = std::make_shared<spdlog::logger>("tellura", std::move(sink));
    spdlog::set_default_logger(std::move(logger));
    // The default comes first: set after the environment is read, it would overwrite the levels
    // found there.
    spdlog::set_level(spdlog::level::info);
    // Reads SPDLOG_LEVEL ("debug", "warn", "tellura=trace,off", ...); an unset variable changes nothing.
    spdlog::cfg::load_env_levels();
}

} // namespace tellura::app
