// Which scene graph the window draws with: the environment's choice, else the software adaptation where the
// platform reports that only the CPU rasterises windows.
#include "app/startup/window_renderer.hpp"

#include <QByteArray>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using tellura::app::choose_window_renderer;
using tellura::app::renderer_environment;
using tellura::app::RendererEnvironment;
using tellura::app::WindowRenderer;
using tellura::platform::Rasteriser;

namespace {

struct Case {
    const char* name;
    RendererEnvironment environment;
    Rasteriser platform_reports;
    WindowRenderer expected;
    bool platform_asked;
};

const std::optional<std::string> kUnset;

TEST(WindowRenderer, FollowsTheEnvironmentThenThePlatform)
{
    const Case cases[] = {
        {"CPU only", {}, Rasteriser::CpuOnly, WindowRenderer::Software, true},
        {"GPU", {}, Rasteriser::Gpu, WindowRenderer::QtDefault, true},
        {"no answer", {}, Rasteriser::Unknown, WindowRenderer::QtDefault, true},
        {"empty variables are no choice", {"", "", ""}, Rasteriser::CpuOnly, WindowRenderer::Software, true},
        {"QT_QUICK_BACKEND stands",
         {"rhi", kUnset, kUnset},
         Rasteriser::CpuOnly,
         WindowRenderer::QtDefault,
         false},
        {"QT_QUICK_BACKEND=software is left to Qt",
         {"software", kUnset, kUnset},
         Rasteriser::Gpu,
         WindowRenderer::QtDefault,
         false},
        {"QMLSCENE_DEVICE stands",
         {kUnset, "softwarecontext", kUnset},
         Rasteriser::Gpu,
         WindowRenderer::QtDefault,
         false},
        {"QSG_RHI_BACKEND stands",
         {kUnset, kUnset, "opengl"},
         Rasteriser::CpuOnly,
         WindowRenderer::QtDefault,
         false},
    };
    for (const Case& c : cases) {
        bool asked = false;
        const WindowRenderer chosen = choose_window_renderer(c.environment, [&] {
            asked = true;
            return c.platform_reports;
        });
        EXPECT_EQ(chosen, c.expected) << c.name;
        EXPECT_EQ(asked, c.platform_asked) << c.name;
    }
}

TEST(WindowRenderer, ReadsTheVariablesQtReads)
{
    const QByteArray names[] = {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"};
    QByteArray saved[3];
    bool was_set[3] = {};
    for (int i = 0; i < 3; ++i) {
        was_set[i] = qEnvironmentVariableIsSet(names[i].constData());
        saved[i] = qgetenv(names[i].constData());
        qputenv(names[i].constData(), "value-" + QByteArray::number(i));
    }
    const RendererEnvironment read = renderer_environment();
    for (int i = 0; i < 3; ++i) {
        if (was_set[i])
            qputenv(names[i].constData(), saved[i]);
        else
            qunsetenv(names[i].constData());
    }
    EXPECT_EQ(read.quick_backend, "value-0");
    EXPECT_EQ(read.legacy_backend, "value-1");
    EXPECT_EQ(read.graphics_backend, "value-2");
}

} // namespace
