#pragma once

#include <optional>
#include <string_view>

namespace tellura::app {

// Whether log lines are coloured: TELLURA_LOG_STYLE = "always", "never" or "auto" (colour only on a
// terminal). Anything else, or nothing, means auto.
enum class LogStyle { Auto, Always, Never };
LogStyle log_style_from(std::optional<std::string_view> value);

// The process logger, configured from the environment: SPDLOG_LEVEL filters (levels as spdlog reads them,
// "info" when unset), TELLURA_LOG_STYLE picks the colouring. Lines go to standard error. Never fails: a
// filter it cannot read leaves "info".
void configure_logger();

} // namespace tellura::app
