// Fresh starts of the program against fresh starts of a bare Qt Quick window, on a real display, as the user
// sees them: from the moment the process is started until the X server reports (DAMAGE) that the first
// pixels of its window changed.
//
//   bench_startup                          warm starts, both renderers, 10 pairs each
//   bench_startup --cold                   cold starts (every start with an empty cache folder)
//   bench_startup --renderer software|opengl --pairs N
//
// Every run is a new process, so each one pays for loading the libraries, the QML modules, the fonts and the
// graphics stack as a real start does. The program's child (program_first_frame, built beside this program
// and linked as the program is) goes through the program's own start-up (worker pool, session, client,
// repository, window, language, screen) with an empty data folder, so it opens on the sign-in screen. The
// reference is bare_quick_window (built beside this program): the smallest Qt Quick program there is, a QML
// engine and an empty 1200×800 Window. The two run in turn, one pair at a time (which goes first alternates),
// so a machine whose speed drifts shifts both alike.
//
// The benchmark starts its own Xvfb (a display where only the CPU rasterises) and measures both children
// drawn the same way, once with Qt Quick's software adaptation (the program's own choice on such a display)
// and once with OpenGL (Mesa's CPU rasteriser llvmpipe): QT_QUICK_BACKEND=software or QSG_RHI_BACKEND=opengl
// in the children's environment. "Warm" starts keep one cache folder per child for the whole run (a start
// like any after the first: the QML, shader and font caches are filled; one start of each fills them before
// the pairs are counted); "cold" starts give every start an empty one.
//
// Printed per renderer, as medians over the pairs: "mapped" (process start until the window is first
// mapped), "painted" (until its first pixels change on the screen), "VmRSS" (resident memory 250 ms after
// that frame) of the program and of the bare window, and the program's figures over the bare window's,
// pair by pair ("ratio"; goals: painted <= 1.5, VmRSS <= 1.3).
#include "display_bench.hpp"
#include "screen_watch.hpp"
#include "support/child_process.hpp"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

std::string g_program_path;
std::string g_bare_path;

struct Start {
    double mapped_ms = 0;
    double painted_ms = 0;
    double rss_mib = 0;
    std::string graphics_api;
};

// One fresh start of a child (`args`), timed by the screen; nothing when it did not report a first frame of
// the expected screen or nothing changed on the screen.
std::optional<Start> start_child(bench::ScreenWatch& watch, std::vector<std::string> args, const char* screen,
                                 std::vector<std::string> environment)
{
    // Whatever the previous child left (its window going away repaints the screen) is over first.
    watch.watch();
    watch.wait_quiet(50);
    watch.reset_map_time();
    std::optional<long long> changed;
    const long long begin = bench::monotonic_ns();
    // The screen is watched while the child starts: the child reports only 250 ms after its first frame.
    std::thread waiter([&] { changed = watch.next_damage(30000); });
    const tellura::testing::SpawnedChild child = tellura::testing::spawn_reading_line(
        std::move(args), tellura::testing::LineChannel::StandardOutput, &environment);
    waiter.join();
    if (!child.first_line)
        return std::nullopt;
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    long long own_mapped = 0;
    long long own_painted = 0;
    long kib = 0;
    char shown[32] = {};
    char api[32] = {};
    const int fields = std::sscanf(child.first_line->c_str(), "frame %lld %lld %ld %31s %31s", &own_mapped,
                                   &own_painted, &kib, shown, api);
    if (fields != 5 || std::strcmp(shown, screen) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !changed || watch.map_time() == 0)
        return std::nullopt;
    return Start{double(watch.map_time() - begin) / 1e6, double(*changed - begin) / 1e6, double(kib) / 1024.0,
                 api};
}

struct Series {
    std::vector<double> mapped, painted, rss, bare_mapped, bare_painted, bare_rss, painted_ratio, rss_ratio;
    std::string program_api, bare_api;
};

std::optional<Series> run_pairs(bench::Renderer renderer, const std::string& display, bool cold, int pairs)
{
    bench::ScreenWatch watch(display);
    if (!watch.ok()) {
        std::fprintf(stderr, "cannot watch the display %s (DAMAGE and XTEST needed)\n", display.c_str());
        return std::nullopt;
    }
    QTemporaryDir home;
    QTemporaryDir shared_cache;
    const auto environment = [&](const QString& cache) {
        return bench::child_environment(renderer, display,
                                        {{"XDG_DATA_HOME", (home.path() + "/data").toStdString()},
                                         {"XDG_CONFIG_HOME", (home.path() + "/config").toStdString()},
                                         {"XDG_CACHE_HOME", cache.toStdString()},
                                         {"XDG_RUNTIME_DIR", home.path().toStdString()},
                                         {"TELLURA_BASE_URL", "http://127.0.0.1:9"},
                                         {"SPDLOG_LEVEL", "off"}});
    };
    Series series;
    // A warm run's first starts fill the caches and are not counted.
    for (int round = cold ? 0 : -1; round < pairs; ++round) {
        // The data folder stays empty (a start on the sign-in screen writes nothing there); the cache
        // folder is shared unless the start is to be cold.
        const QString cache =
            cold ? home.filePath(QStringLiteral("cache-%1").arg(round)) : shared_cache.path();
        // Some caches make only their last folder; the folders above it are there from the start.
        QDir().mkpath(cache + "/bare");
        QDir().mkpath(cache + "/program");
        const auto start_bare = [&] {
            return start_child(watch, {g_bare_path}, "bare", environment(cache + "/bare"));
        };
        const auto start_program = [&] {
            return start_child(watch, {g_program_path}, "login", environment(cache + "/program"));
        };
        std::optional<Start> bare;
        std::optional<Start> ours;
        if (round % 2 == 0) {
            bare = start_bare();
            ours = start_program();
        } else {
            ours = start_program();
            bare = start_bare();
        }
        if (!bare || !ours) {
            std::fprintf(
                stderr, "%s\n",
                !bare ? "the bare window did not report a first frame on the screen"
                      : "the program did not report a first frame of the sign-in screen on the screen");
            return std::nullopt;
        }
        if (round < 0)
            continue;
        series.mapped.push_back(ours->mapped_ms);
        series.painted.push_back(ours->painted_ms);
        series.rss.push_back(ours->rss_mib);
        series.bare_mapped.push_back(bare->mapped_ms);
        series.bare_painted.push_back(bare->painted_ms);
        series.bare_rss.push_back(bare->rss_mib);
        series.painted_ratio.push_back(ours->painted_ms / bare->painted_ms);
        series.rss_ratio.push_back(ours->rss_mib / bare->rss_mib);
        series.program_api = ours->graphics_api;
        series.bare_api = bare->graphics_api;
    }
    return series;
}

} // namespace

int main(int argc, char** argv)
{
    const QDir here = QFileInfo(QDir(QString::fromLocal8Bit(argv[0])).absolutePath()).dir();
    g_program_path = here.filePath(QStringLiteral("program_first_frame")).toStdString();
    g_bare_path = here.filePath(QStringLiteral("bare_quick_window")).toStdString();
    bool cold = false;
    for (int i = 1; i < argc; ++i)
        cold = cold || std::string(argv[i]) == "--cold";
    const int pairs = bench::int_argument(argc, argv, "--pairs", 10);

    tellura::testing::VirtualDisplay xvfb;
    if (!xvfb.name()) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    std::printf("%s starts, %d pairs; medians; ratio: program over bare window, pair by pair\n",
                cold ? "cold" : "warm", pairs);
    std::printf("%-9s %-8s %11s %12s %11s %13s %14s\n", "renderer", "", "mapped", "painted", "VmRSS",
                "painted ratio", "VmRSS ratio");
    std::fflush(stdout);
    bool ok = true;
    for (const bench::Renderer renderer : bench::renderers_from_arguments(argc, argv)) {
        const auto series = run_pairs(renderer, *xvfb.name(), cold, pairs);
        if (!series) {
            ok = false;
            continue;
        }
        using bench::median;
        std::printf("%-9s %-8s %8.1f ms %9.1f ms %7.1f MiB %13.2f %14.2f\n", bench::renderer_name(renderer),
                    "program", median(series->mapped), median(series->painted), median(series->rss),
                    median(series->painted_ratio), median(series->rss_ratio));
        std::printf("%-9s %-8s %8.1f ms %9.1f ms %7.1f MiB\n", "", "bare", median(series->bare_mapped),
                    median(series->bare_painted), median(series->bare_rss));
        if (series->program_api != bench::renderer_name(renderer) || series->bare_api != series->program_api)
            std::printf("  (drawn with: program %s, bare %s)\n", series->program_api.c_str(),
                        series->bare_api.c_str());
        std::fflush(stdout);
    }
    std::printf("goals: painted ratio <= 1.50, VmRSS ratio <= 1.30\n");
    return ok ? 0 : 1;
}
