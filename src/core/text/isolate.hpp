#pragma once

#include <string>
#include <string_view>

namespace tellura {

// A text from the service set apart for the bidirectional algorithm (FIRST STRONG ISOLATE ... POP DIRECTIONAL
// ISOLATE): inside, it keeps the direction of its own script; outside, it counts as one neutral character, so
// a line that joins it with our own words keeps their order (and its own direction) in every script. Both
// marks are invisible. Empty text stays empty.
inline std::string isolated(std::string_view text)
{
    if (text.empty())
        return {};
    std::string result;
    result.reserve(text.size() + 6);
    result += "\u2068";
    result += text;
    result += "\u2069";
    return result;
}

} // namespace tellura
