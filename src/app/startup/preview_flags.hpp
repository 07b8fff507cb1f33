#pragma once

#include "app/startup/command_line.hpp"

#include <functional>

namespace tellura::app {

class MainWindow;

// The loads that a preview of a page starts for a signed-in user. Empty while that page's load is not part
// of the program yet.
struct PreviewLoads {
    std::function<void()> savings_goals;
    std::function<void()> receipts;
    // Reads the insights year cell under its lock and starts the load of that year.
    std::function<void()> insights;
};

// Applies every preview flag present, in the fixed order "--preview-shell", "--preview-login",
// "--preview-add", "--preview-profiel", "--preview-sparen", "--preview-bonnetjes", "--preview-inzicht"; a
// later one overwrites what an earlier one wrote. `signed_in` is asked at each flag that loads.
void apply_preview_flags(const CommandLine& command_line, MainWindow& window,
                         const std::function<bool()>& signed_in, const PreviewLoads& loads);

} // namespace tellura::app
