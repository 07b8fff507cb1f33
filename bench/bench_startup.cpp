// Start-up to the first frame of the sign-in screen, and the resident memory at that moment.
//
// Every run is a fresh process (this program started again with --child), so each one pays for loading the
// libraries, the QML modules and the fonts as the real program does. The child goes through the program's
// own start-up (worker pool, session, client, repository, window, language, screen) with an empty data
// folder, so it opens on the sign-in screen, reports when its first frame is on screen and ends.
//
//   bench_startup                        (10 runs; --benchmark_repetitions=N for more)
//
// Reported: the wall time from starting the process until the child reports its first frame (manual time),
// "in_process_ms" (from the child's main() to that frame) and "rss_MiB" (VmRSS after the first frame).
#include "app/startup/application.hpp"
#include "app/startup/command_line.hpp"
#include "app/startup/logging.hpp"
#include "app/tasks/task_runner.hpp"

#include <QDir>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

Q_IMPORT_QML_PLUGIN(TelluraAppPlugin)
Q_IMPORT_QML_PLUGIN(TelluraPlugin)

namespace {

using Clock = std::chrono::steady_clock;

std::string g_self_path;

long resident_kib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            long value = 0;
            const char* begin = line.data() + 6;
            while (*begin == ' ' || *begin == '\t')
                ++begin;
            std::from_chars(begin, line.data() + line.size(), value);
            return value;
        }
    }
    return -1;
}

// The child: the program's start-up up to its first frame.
int run_child(int argc, char** argv, Clock::time_point entered)
{
    using namespace tellura::app;
    configure_logger();
    TaskRunner runner;
    QGuiApplication gui(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    auto app = Application::start(CommandLine(argc, argv), runner,
                                  QUrl(QStringLiteral("qrc:/qt/qml/Tellura/Main.qml")));
    if (!app) {
        std::fprintf(stderr, "start failed: %s\n", app.error().c_str());
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(app.value()->window());
    bool reported = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (reported)
            return;
        reported = true;
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - entered).count();
        std::printf("frame %lld %ld %s\n", static_cast<long long>(micros), resident_kib(),
                    app.value()->main_window().session()->screen().toUtf8().constData());
        std::fflush(stdout);
        QMetaObject::invokeMethod(
            &gui, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    if (!app.value()->show())
        return 1;
    const int status = QGuiApplication::exec();
    runner.shutdown();
    app.value().reset();
    return status;
}

void StartupToFirstFrame(benchmark::State& state)
{
    QTemporaryDir data;
    const std::string command = "env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME='" + data.path().toStdString() +
                                "/data' XDG_CACHE_HOME='" + data.path().toStdString() +
                                "/cache' XDG_RUNTIME_DIR='" + data.path().toStdString() +
                                "' TELLURA_BASE_URL=http://127.0.0.1:9 SPDLOG_LEVEL=off '" + g_self_path +
                                "' --child";
    double in_process_ms = 0;
    double rss_mib = 0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        FILE* child = ::popen(command.c_str(), "r");
        if (child == nullptr) {
            state.SkipWithError("cannot start the child");
            return;
        }
        char line[256] = {};
        const bool got = std::fgets(line, sizeof line, child) != nullptr;
        const Clock::time_point framed = Clock::now();
        const int status = ::pclose(child);
        long long micros = 0;
        long kib = 0;
        char screen[32] = {};
        if (!got || std::sscanf(line, "frame %lld %ld %31s", &micros, &kib, screen) != 3 ||
            std::string(screen) != "login" || !WIFEXITED(status)) {
            state.SkipWithError("the child did not report a first frame of the sign-in screen");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(framed - begin).count());
        in_process_ms += double(micros) / 1000.0;
        rss_mib += double(kib) / 1024.0;
    }
    state.counters["in_process_ms"] = benchmark::Counter(in_process_ms, benchmark::Counter::kAvgIterations);
    state.counters["rss_MiB"] = benchmark::Counter(rss_mib, benchmark::Counter::kAvgIterations);
}

BENCHMARK(StartupToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const Clock::time_point entered = Clock::now();
    if (argc > 1 && std::string(argv[1]) == "--child")
        return run_child(argc, argv, entered);
    g_self_path = QDir(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
