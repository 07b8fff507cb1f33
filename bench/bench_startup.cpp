// Fresh starts of the program against fresh starts of a bare Qt Quick window, on a real display.
//
// Every run is a new process, so each one pays for loading the libraries, the QML modules, the fonts and the
// graphics stack as a real start does. The program's child (this program started again with --child) goes
// through the program's own start-up (worker pool, session, client, repository, window, language, screen)
// with an empty data folder, so it opens on the sign-in screen. The reference is bare_quick_window (built
// beside this program): the smallest Qt Quick program there is, a QML engine and an empty 1200×800 Window.
// The two run in turn, one pair per iteration, so a machine whose speed drifts shifts both alike.
//
// Each child draws the way it would start on that display. The bare window takes Qt's default: under Xvfb
// that is OpenGL on Mesa's CPU rasteriser (llvmpipe), which is what a machine without a usable GPU runs. The
// program makes its own choice at start-up (app/startup/window_renderer.hpp): where the platform reports that
// only the CPU rasterises windows, as an X server without direct rendering like Xvfb does, it draws with Qt
// Quick's software adaptation instead. So on Xvfb the pair is the program in software against the bare
// window on emulated OpenGL; on a display with a GPU both take Qt's default. Which interface each child drew
// with is reported (the label, and the counters "software" and "bare_software": 1 for the software
// adaptation). Without DISPLAY, an Xvfb of its own is started for the run. QT_QUICK_BACKEND, QSG_RHI_BACKEND
// and the other Qt variables of the caller reach both children, and a choice made there stands for both:
// QT_QUICK_BACKEND=software compares the two in software, QSG_RHI_BACKEND=opengl both on OpenGL.
//
//   bench_startup                        (10 pairs; --benchmark_min_time is ignored, iterations are fixed)
//   bench_startup --benchmark_filter=Warm   or   =Cold
//
// "Warm" keeps one cache folder for the whole run (a start like any after the first: the QML, shader and
// font caches are filled); "Cold" gives every start an empty one (the first start on a machine).
//
// Reported per pair, as medians: "mapped_ms" (process start until the window is first exposed),
// "painted_ms" (until its first frame is on screen), "rss_MiB" (VmRSS 250 ms after that frame), the same for
// the bare window ("bare_…"), and the program's figures over the bare window's ("painted_ratio",
// "rss_ratio"). The manual time is the program's first painted frame.
#include "app/startup/application.hpp"
#include "app/startup/command_line.hpp"
#include "app/startup/logging.hpp"
#include "app/startup/texture_atlas.hpp"
#include "app/startup/window_renderer.hpp"
#include "app/tasks/task_runner.hpp"
#include "first_frame_probe.hpp"
#include "support/child_process.hpp"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(TelluraAppPlugin)
Q_IMPORT_QML_PLUGIN(TelluraPlugin)

namespace {

std::string g_self_path;
std::string g_bare_path;

// The program's start-up up to its first frame.
int run_program_child(int argc, char** argv)
{
    using namespace tellura::app;
    limit_texture_atlas();
    configure_logger();
    TaskRunner runner;
    QGuiApplication gui(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (window_renderer_for(QGuiApplication::platformName().toStdString()) == WindowRenderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto app = Application::start(CommandLine(argc, argv), runner,
                                  QUrl(QStringLiteral("qrc:/qt/qml/Tellura/Main.qml")));
    if (!app) {
        std::fprintf(stderr, "start failed: %s\n", app.error().c_str());
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(app.value()->window());
    FirstFrameProbe probe(window, app.value()->main_window().session()->screen().toStdString());
    if (!app.value()->show())
        return 1;
    const int status = QGuiApplication::exec();
    runner.shutdown();
    app.value().reset();
    return status;
}

struct Start {
    double mapped_ms = 0;
    double painted_ms = 0;
    double rss_mib = 0;
    std::string graphics_api;
};

// The environment of a child: the caller's, with the display, an empty data folder, a service that cannot
// answer and the given cache folder.
std::vector<std::string> child_environment(const std::string& display, const QString& home,
                                           const QString& cache)
{
    const std::vector<std::pair<std::string, std::string>> own = {
        {"DISPLAY", display},
        {"QT_QPA_PLATFORM", "xcb"},
        {"XDG_DATA_HOME", (home + "/data").toStdString()},
        {"XDG_CONFIG_HOME", (home + "/config").toStdString()},
        {"XDG_CACHE_HOME", cache.toStdString()},
        {"XDG_RUNTIME_DIR", home.toStdString()},
        {"TELLURA_BASE_URL", "http://127.0.0.1:9"},
        {"SPDLOG_LEVEL", "off"},
    };
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const bool replaced = std::any_of(
            own.begin(), own.end(), [&](const auto& pair) { return text.rfind(pair.first + "=", 0) == 0; });
        if (!replaced)
            result.push_back(text);
    }
    for (const auto& [name, value] : own)
        result.push_back(name + "=" + value);
    return result;
}

// One fresh start of a child (`argv`); nothing when it did not report a first frame of the expected screen.
std::optional<Start> start_child(std::vector<std::string> args, const char* screen,
                                 std::vector<std::string> environment)
{
    const long long begin = steady_now_ns();
    const tellura::testing::SpawnedChild child = tellura::testing::spawn_reading_line(
        std::move(args), tellura::testing::LineChannel::StandardOutput, &environment);
    if (!child.first_line)
        return std::nullopt;
    const std::string& line = *child.first_line;
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    long long mapped = 0;
    long long painted = 0;
    long kib = 0;
    char shown[32] = {};
    char api[32] = {};
    const int fields =
        std::sscanf(line.c_str(), "frame %lld %lld %ld %31s %31s", &mapped, &painted, &kib, shown, api);
    if (fields != 5 || std::strcmp(shown, screen) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        mapped == 0)
        return std::nullopt;
    return Start{double(mapped - begin) / 1e6, double(painted - begin) / 1e6, double(kib) / 1024.0, api};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void run_pairs(benchmark::State& state, bool cold)
{
    std::optional<tellura::testing::VirtualDisplay> own_display;
    std::string display = std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "";
    if (display.empty()) {
        const auto& started = own_display.emplace().name();
        if (!started) {
            state.SkipWithError("no DISPLAY and no Xvfb could be started");
            return;
        }
        display = *started;
    }
    QTemporaryDir home;
    QTemporaryDir shared_cache;
    std::vector<double> mapped, painted, rss, bare_mapped, bare_painted, bare_rss, painted_ratio, rss_ratio;
    std::string program_api, bare_api;
    int round = 0;
    for (auto _ : state) {
        // The data folder stays empty (a start on the sign-in screen writes nothing there); the cache
        // folder is shared unless the start is to be cold.
        const QString cache =
            cold ? home.filePath(QStringLiteral("cache-%1").arg(round++)) : shared_cache.path();
        // Some caches make only their last folder; the folders above it are there from the start.
        QDir().mkpath(cache + "/bare");
        QDir().mkpath(cache + "/program");
        const auto bare =
            start_child({g_bare_path}, "bare", child_environment(display, home.path(), cache + "/bare"));
        const auto ours = start_child({g_self_path, "--child"}, "login",
                                      child_environment(display, home.path(), cache + "/program"));
        if (!bare || !ours) {
            state.SkipWithError(!bare ? "the bare window did not report a first frame"
                                      : "the program did not report a first frame of the sign-in screen");
            return;
        }
        state.SetIterationTime(ours->painted_ms / 1000.0);
        mapped.push_back(ours->mapped_ms);
        painted.push_back(ours->painted_ms);
        rss.push_back(ours->rss_mib);
        bare_mapped.push_back(bare->mapped_ms);
        bare_painted.push_back(bare->painted_ms);
        bare_rss.push_back(bare->rss_mib);
        painted_ratio.push_back(ours->painted_ms / bare->painted_ms);
        rss_ratio.push_back(ours->rss_mib / bare->rss_mib);
        program_api = ours->graphics_api;
        bare_api = bare->graphics_api;
    }
    state.SetLabel("program: " + program_api + ", bare: " + bare_api);
    state.counters["software"] = program_api == "software" ? 1 : 0;
    state.counters["bare_software"] = bare_api == "software" ? 1 : 0;
    state.counters["mapped_ms"] = median(mapped);
    state.counters["painted_ms"] = median(painted);
    state.counters["rss_MiB"] = median(rss);
    state.counters["bare_mapped_ms"] = median(bare_mapped);
    state.counters["bare_painted_ms"] = median(bare_painted);
    state.counters["bare_rss_MiB"] = median(bare_rss);
    state.counters["painted_ratio"] = median(painted_ratio);
    state.counters["rss_ratio"] = median(rss_ratio);
}

void Warm(benchmark::State& state)
{
    run_pairs(state, false);
}

void Cold(benchmark::State& state)
{
    run_pairs(state, true);
}

// The first pair of a warm run fills the caches; the medians of ten pairs do not hang on it.
BENCHMARK(Warm)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Cold)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--child")
        return run_program_child(argc, argv);
    const QString self = QDir(QString::fromLocal8Bit(argv[0])).absolutePath();
    g_self_path = self.toStdString();
    g_bare_path = QFileInfo(self).dir().filePath(QStringLiteral("bare_quick_window")).toStdString();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
