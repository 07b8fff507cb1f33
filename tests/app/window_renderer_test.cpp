// Which scene graph the window draws with: the environment's choice, else the software adaptation where the
// platform reports that only the CPU rasterises windows.
#include "app/startup/window_renderer.hpp"
#include "app/support/app_fixture.hpp"

#include <QByteArray>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using tellura::app::choose_window_renderer;
using tellura::app::renderer_environment;
using tellura::app::RendererEnvironment;
using tellura::platform::Rasteriser;

namespace {

// One row of the table. platform_reports is what the callback answers if it gets called;
// platform_asked says whether it may be called at all.
struct Case {
    const char* name;
    RendererEnvironment environment;
    Rasteriser platform_reports;
    tellura::app::WindowRenderer expected;
    bool platform_asked;
};

// A variable that isn't set, as opposed to one set to an empty string. The row with three empty
// strings shows that both count as no choice.
const std::optional<std::string> kUnset;

// The tests change the environment; the fixture puts it back.
using WindowRenderer = tellura::test::AppFixture;

TEST_F(WindowRenderer, FollowsTheEnvironmentThenThePlatform)
{
    // In the rows where a variable decides, the platform must not be asked. With CpuOnly a wrong
    // question would also turn the result into Software; with Gpu the result is QtDefault either
    // way, so only the asked flag can tell.
    const Case cases[] = {
        {"CPU only", {}, Rasteriser::CpuOnly, tellura::app::WindowRenderer::Software, true},
        {"GPU", {}, Rasteriser::Gpu, tellura::app::WindowRenderer::QtDefault, true},
        {"no answer", {}, Rasteriser::Unknown, tellura::app::WindowRenderer::QtDefault, true},
        {"empty variables are no choice",
         {"", "", ""},
         Rasteriser::CpuOnly,
         tellura::app::WindowRenderer::Software,
         true},
        {"QT_QUICK_BACKEND stands",
         {"rhi", kUnset, kUnset},
         Rasteriser::CpuOnly,
         tellura::app::WindowRenderer::QtDefault,
         false},
        {"QT_QUICK_BACKEND=software is left to Qt",
         {"software", kUnset, kUnset},
         Rasteriser::Gpu,
         tellura::app::WindowRenderer::QtDefault,
         false},
        {"QMLSCENE_DEVICE stands",
         {kUnset, "softwarecontext", kUnset},
         Rasteriser::Gpu,
         tellura::app::WindowRenderer::QtDefault,
         false},
        {"QSG_RHI_BACKEND stands",
         {kUnset, kUnset, "opengl"},
         Rasteriser::CpuOnly,
         tellura::app::WindowRenderer::QtDefault,
         false},
    };
    for (const Case& c : cases) {
        bool asked = false;
        const tellura::app::WindowRenderer chosen = choose_window_renderer(c.environment, [&] {
            asked = true;
            return c.platform_reports;
        });
        // The name goes into the message because a failed row doesn't stop the loop.
        EXPECT_EQ(chosen, c.expected) << c.name;
        EXPECT_EQ(asked, c.platform_asked) << c.name;
    }
}

TEST_F(WindowRenderer, ReadsTheVariablesQtReads)
{
    const QByteArray names[] = {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"};
    // Each variable gets a value of its own, so two fields read from each other's variable would
    // show: QMLSCENE_DEVICE holds "value-1" and must land in legacy_backend. The values have to be
    // set before renderer_environment() reads them.
    for (int i = 0; i < 3; ++i)
        qputenv(names[i].constData(), "value-" + QByteArray::number(i));
    const RendererEnvironment read = renderer_environment();
    EXPECT_EQ(read.quick_backend, "value-0");
    EXPECT_EQ(read.legacy_backend, "value-1");
    EXPECT_EQ(read.graphics_backend, "value-2");
}

} // namespace
