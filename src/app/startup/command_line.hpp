#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tellura::app {

// The program's arguments, its own path included, read once at start-up. A flag counts only when an
// argument equals it exactly (same characters, same case): "--preview-shellx" and "--PREVIEW-SHELL" are
// not "--preview-shell". Unknown arguments are ignored.
class CommandLine {
public:
    CommandLine() = default;
    CommandLine(int argc, const char* const* argv);
    explicit CommandLine(std::vector<std::string> arguments);

    bool has(std::string_view flag) const;
    const std::vector<std::string>& arguments() const { return arguments_; }

private:
    std::vector<std::string> arguments_;
};

} // namespace tellura::app
