// What the Linux platform layer tells about the rasteriser of a window system, against a real X server
// without direct rendering (Xvfb, the display that a machine without a usable GPU gets).
#include "core/platform/window_rasteriser.hpp"
#include "core/support/scratch_folder.hpp"
#include "support/child_process.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tellura {
namespace {

using platform::Rasteriser;
using test::ScopedEnv;
using testing::VirtualDisplay;

TEST(WindowRasteriser, TellsTheCpuRasteriserOfAnXServerWithoutDirectRendering)
{
    VirtualDisplay xvfb;
    ASSERT_TRUE(xvfb.name()) << "Xvfb did not start";
    const ScopedEnv no_forcing("LIBGL_ALWAYS_SOFTWARE", std::nullopt);
    const ScopedEnv display("DISPLAY", xvfb.name());
    EXPECT_EQ(platform::window_rasteriser("xcb"), Rasteriser::CpuOnly);
}

TEST(WindowRasteriser, AnswersFromWhatItCanTellWithoutADisplay)
{
    struct Case {
        const char* window_system;
        std::optional<std::string> display;
        std::optional<std::string> forced;
        Rasteriser expected;
    };
    const Case cases[] = {
        // Mesa's own switch to its software rasteriser.
        {"xcb", ":65000", "1", Rasteriser::CpuOnly},
        {"xcb", ":65000", "true", Rasteriser::CpuOnly},
        {"wayland", std::nullopt, "yes", Rasteriser::CpuOnly},
        // A display over the network has no direct rendering.
        {"xcb", "build-host.invalid:0", std::nullopt, Rasteriser::CpuOnly},
        // No X server answers: nothing can be told.
        {"xcb", ":65000", "0", Rasteriser::Unknown},
        {"xcb", ":65000", std::nullopt, Rasteriser::Unknown},
        // Window systems the platform layer does not describe.
        {"offscreen", ":65000", "1", Rasteriser::Unknown},
        {"minimal", std::nullopt, std::nullopt, Rasteriser::Unknown},
    };
    for (const Case& c : cases) {
        const ScopedEnv display("DISPLAY", c.display);
        const ScopedEnv forced("LIBGL_ALWAYS_SOFTWARE", c.forced);
        EXPECT_EQ(platform::window_rasteriser(c.window_system), c.expected)
            << c.window_system << " " << c.display.value_or("-") << " " << c.forced.value_or("-");
    }
}

} // namespace
} // namespace tellura
