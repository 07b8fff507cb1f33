#pragma once

// What the benchmarks that measure on a real display share: the two ways Qt Quick draws a window on a
// machine like ours, the environment of a child drawn one of those ways on our own Xvfb, and the figures
// taken over rounds of pairs.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

// The two paths a window is drawn by where only the CPU rasterises: Qt Quick's software adaptation (the
// program's own choice there) and OpenGL on Mesa's CPU rasteriser (Qt's default).
enum class Renderer { Software, OpenGL };

inline const char* renderer_name(Renderer renderer)
{
    return renderer == Renderer::Software ? "software" : "opengl";
}

// The renderers named by the values of `--renderer` options (software, opengl), both without one.
inline std::vector<Renderer> renderers_from_arguments(int argc, char** argv)
{
    std::vector<Renderer> chosen;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != "--renderer")
            continue;
        const std::string name = argv[i + 1];
        if (name == "software")
            chosen.push_back(Renderer::Software);
        else if (name == "opengl")
            chosen.push_back(Renderer::OpenGL);
    }
    if (chosen.empty())
        chosen = {Renderer::Software, Renderer::OpenGL};
    return chosen;
}

// The value of option `name` as a number, `fallback` without one.
inline int int_argument(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == name)
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return fallback;
}

// This process's environment with the entries of `own` set as given, drawn by `renderer` (whatever the
// caller's environment chose), on the X server of `display`.
inline std::vector<std::string> child_environment(Renderer renderer, const std::string& display,
                                                  std::vector<std::pair<std::string, std::string>> own)
{
    own.emplace_back("DISPLAY", display);
    own.emplace_back("QT_QPA_PLATFORM", "xcb");
    if (renderer == Renderer::Software)
        own.emplace_back("QT_QUICK_BACKEND", "software");
    else
        own.emplace_back("QSG_RHI_BACKEND", "opengl");
    const std::vector<std::string> dropped = {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND",
                                              "QT_QPA_UPDATE_IDLE_TIME", "WAYLAND_DISPLAY"};
    const auto named = [](const std::string& entry, const std::string& name) {
        return entry.rfind(name + "=", 0) == 0;
    };
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const bool replaced =
            std::any_of(own.begin(), own.end(), [&](const auto& pair) { return named(text, pair.first); }) ||
            std::any_of(dropped.begin(), dropped.end(), [&](const auto& name) { return named(text, name); });
        if (!replaced)
            result.push_back(text);
    }
    for (const auto& [name, value] : own)
        result.push_back(name + "=" + value);
    return result;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline int count_above(const std::vector<double>& values, double limit)
{
    return int(std::count_if(values.begin(), values.end(), [&](double value) { return value > limit; }));
}

} // namespace bench
