/*
 * Copies the program's arguments into strings and answers whether a given flag is among them.
 */
#include "app/startup/command_line.hpp"

#include <algorithm>

namespace tellura::app {

CommandLine::CommandLine(int argc, const char* const* argv)
{
    // A null `argv` gives an empty list; a null entry is skipped and the ones after it still
    // count.
    for (int i = 0; i < argc && argv != nullptr; ++i) {
        if (argv[i] != nullptr)
            arguments_.emplace_back(argv[i]);
    }
}

CommandLine::CommandLine(std::vector<std::string> arguments)
    : arguments_(std::move(arguments))
{
}

bool CommandLine::has(std::string_view flag) const
{
    return std::any_of(arguments_.begin(), arguments_.end(),
                       [flag](const std::string& argument) { return argument == flag; });
}

} // namespace tellura::app
