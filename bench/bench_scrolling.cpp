// Scrolling as the user sees it: how long after a notch of the mouse wheel the window's pixels change, in the
// program and in a bare Qt Quick ListView beside it, on a real X display.
//
//   bench_scrolling                       both scenes, both renderers, 10 rounds of 10 notches each
//   bench_scrolling --scene list|dashboard --renderer software|opengl --rounds N --notches K
//                                         (--scene and --renderer may be repeated)
//
// Scenes: "list", the costs page with "Alles" on the archive tab (2,000 rows of 10,000 entries); "dashboard",
// a month with 2,000 due payments. The reference is bare_quick_list (built beside this program): a ListView
// of as many plain rows, 60 px high, in a window of the same size, 1200×800.
//
// The benchmark starts its own Xvfb and its own fake service. For each renderer (Qt Quick's software
// adaptation, which the program chooses where only the CPU rasterises; OpenGL, which is Mesa's CPU
// rasteriser llvmpipe here) and each scene it starts the program, signed in and showing the scene, and the
// reference, side by side on the screen. Then, in each round, one of them gets K notches and then the other
// (the order alternates), so a machine whose speed drifts shifts both alike. A notch is sent through XTEST
// with the pointer over the list, once the window has been still for a while; its time runs until the X
// server reports (DAMAGE) that the window's pixels changed. So every figure includes what a user waits for:
// the X server, the event delivery, the platform's update delay, the frame and the pixels' way to the screen.
//
// Printed per renderer and scene: the medians of all notches of the program and of the reference, the
// median over the rounds of the program's median over the reference's ("ratio", goal <= 1.2), and how many
// notches of each took longer than one frame at 60 Hz (16.7 ms; goal: the program no more than the
// reference).
#include "bench_seeds.hpp"
#include "display_bench.hpp"
#include "program_bench.hpp"
#include "screen_watch.hpp"
#include "support/child_process.hpp"

#include <QDir>
#include <QFileInfo>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(TelluraAppPlugin)
Q_IMPORT_QML_PLUGIN(TelluraPlugin)

namespace {

constexpr int kRows = 2000;
constexpr int kListEntries = 5 * kRows; // a fifth of them archived
constexpr double kFrameMs = 1000.0 / 60;
constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 800;
// The reference stands to the right of the program.
constexpr int kReferenceLeft = kWindowWidth + 40;
// How long a window must stay unchanged before the next notch: its scrolling, hover fades and animations
// are over.
constexpr int kQuietMs = 200;

// ---- The program's side (a child of this benchmark) ----

// Brings the program to the scene, then reports "ready <window id> <x> <y>" (the point over the list) and
// runs until it is ended.
int run_program_child(const std::string& scene, const std::string& user)
{
    bench::ProgramBench program;
    if (!program.start(kWindowWidth, kWindowHeight) || !program.sign_in(user))
        return 1;
    tellura::app::MainWindow& window = program.window();
    if (!program.wait_for([&] { return !window.dashboard()->dashboard_loading(); }, "the dashboard"))
        return 1;
    if (scene == "list") {
        window.session()->set_page(QStringLiteral("kosten"));
        if (!program.wait_for([&] { return window.transactions()->expense_count_mode1() > 0; }, "the list"))
            return 1;
        program.next_frame();
        program.settle();
        program.click(program.item(QStringLiteral("archivedTab")));
        program.next_frame();
        program.settle();
        QMetaObject::invokeMethod(program.item(QStringLiteral("pageSizeSelector")), "activated",
                                  Q_ARG(int, 3));
        if (!program.wait_for([&] { return window.transactions()->expense_rows_mode2()->count() == kRows; },
                              "all archived rows"))
            return 1;
    } else if (!program.wait_for([&] { return window.dashboard()->due_payments()->count() == kRows; },
                                 "the due payments")) {
        return 1;
    }
    program.next_frame();
    program.settle(500);
    QQuickItem* viewport = program.item(QStringLiteral("viewport"));
    const QPointF centre = viewport->mapToScene(QPointF(viewport->width() / 2, viewport->height() / 2));
    std::printf("ready %llu %d %d\n", static_cast<unsigned long long>(program.quick_window()->winId()),
                int(centre.x()), int(centre.y()));
    std::fflush(stdout);
    return QGuiApplication::exec();
}

// ---- The driver ----

// A window of a child on the screen: its process, its X window, where it stands and the point over its
// list.
struct Shown {
    pid_t pid = -1;
    unsigned long window = 0;
    int left = 0;
    int x = 0;
    int y = 0;

    ~Shown()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// Starts a child that reports "ready <window id> <x> <y>"; nothing when it fails.
std::unique_ptr<Shown> start_shown(std::vector<std::string> args, std::vector<std::string> environment)
{
    const tellura::testing::SpawnedChild child = tellura::testing::spawn_reading_line(
        std::move(args), tellura::testing::LineChannel::StandardOutput, &environment);
    auto shown = std::make_unique<Shown>();
    shown->pid = child.pid;
    unsigned long long window = 0;
    if (!child.first_line ||
        std::sscanf(child.first_line->c_str(), "ready %llu %d %d", &window, &shown->x, &shown->y) != 3)
        return nullptr;
    shown->window = window;
    return shown;
}

// `count` notches down over the window of `side`; the time of each until its pixels changed, in ms. Fewer
// when a notch changed nothing within a second.
std::vector<double> notches(bench::ScreenWatch& watch, const Shown& side, int count)
{

    watch.watch(side.window);
    watch.move_pointer(side.left + side.x, side.y);
    watch.wait_quiet(kQuietMs);
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const long long sent = watch.wheel_notch(true);
        const std::optional<long long> changed = watch.next_damage(1000);
        if (!changed) {
            std::fprintf(stderr, "a notch changed nothing on the screen\n");
            break;
        }
        times.push_back(double(*changed - sent) / 1e6);

        watch.wait_quiet(kQuietMs);
    }
    return times;
}

struct Figures {
    std::vector<double> program;
    std::vector<double> reference;
    std::vector<double> round_ratios;
};

std::optional<Figures> measure(bench::Renderer renderer, const std::string& scene, const std::string& user,
                               const std::string& display, const std::string& self,
                               const std::string& reference, int rounds, int per_round)
{
    QTemporaryDir home;
    const auto environment = [&](const char* folder) {
        return bench::child_environment(
            renderer, display,
            {{"XDG_RUNTIME_DIR", home.path().toStdString()},
             {"XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toStdString()},
             {"XDG_CACHE_HOME", home.filePath(QString::fromLatin1(folder)).toStdString()},
             {"SPDLOG_LEVEL", "off"}});
    };
    const std::unique_ptr<Shown> program =
        start_shown({self, "--child", scene, user}, environment("program-cache"));
    const std::unique_ptr<Shown> bare =
        start_shown({reference, "--rows", std::to_string(kRows)}, environment("bare-cache"));
    if (!program || !bare) {
        std::fprintf(stderr, "the %s did not show its window\n", !program ? "program" : "reference");
        return std::nullopt;
    }
    bench::ScreenWatch watch(display);
    if (!watch.ok()) {
        std::fprintf(stderr, "cannot watch the display %s (DAMAGE and XTEST needed)\n", display.c_str());
        return std::nullopt;
    }
    watch.move_window(program->window, 0, 0);
    bare->left = kReferenceLeft;
    watch.move_window(bare->window, bare->left, 0);

    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> ours;
        std::vector<double> theirs;
        if (round % 2 == 0) {
            ours = notches(watch, *program, per_round);
            theirs = notches(watch, *bare, per_round);
        } else {
            theirs = notches(watch, *bare, per_round);
            ours = notches(watch, *program, per_round);
        }
        if (ours.empty() || theirs.empty())
            return std::nullopt;
        figures.program.insert(figures.program.end(), ours.begin(), ours.end());
        figures.reference.insert(figures.reference.end(), theirs.begin(), theirs.end());
        figures.round_ratios.push_back(bench::median(ours) / bench::median(theirs));
    }
    return figures;
}

std::vector<std::string> scenes_from_arguments(int argc, char** argv)
{
    std::vector<std::string> scenes;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--scene")
            scenes.emplace_back(argv[i + 1]);
    }
    if (scenes.empty())
        scenes = {"list", "dashboard"};
    return scenes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && std::string(argv[1]) == "--child") {
        bench::prepare_program_process();
        QGuiApplication gui(argc, argv);
        // The renderer the program would choose on this display (the benchmark's environment chooses).
        bench::choose_program_renderer();
        return run_program_child(argv[2], argv[3]);
    }
    const int rounds = bench::int_argument(argc, argv, "--rounds", 10);
    const int per_round = bench::int_argument(argc, argv, "--notches", 10);
    const QString self = QDir(QString::fromLocal8Bit(argv[0])).absolutePath();
    const std::string reference =
        QFileInfo(self).dir().filePath(QStringLiteral("bare_quick_list")).toStdString();

    tellura::testing::VirtualDisplay xvfb(std::to_string(kReferenceLeft + kWindowWidth) + "x" +
                                          std::to_string(kWindowHeight) + "x24");
    if (!xvfb.name()) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    bench::BenchService service;
    bench::seed_costs(service, service.add_account("list"), kListEntries);
    bench::seed_due_payments(service, service.add_account("dashboard"), kRows);

    std::printf("%d rows, %d rounds of %d notches each; times from the notch until the window's pixels "
                "change\n",
                kRows, rounds, per_round);
    std::printf("%-10s %-9s %15s %15s %7s %16s %16s\n", "scene", "renderer", "program median",
                "ListView median", "ratio", "program > 16.7", "ListView > 16.7");
    std::fflush(stdout);
    bool ok = true;
    for (const bench::Renderer renderer : bench::renderers_from_arguments(argc, argv)) {
        for (const std::string& scene : scenes_from_arguments(argc, argv)) {
            const auto figures = measure(renderer, scene, scene, *xvfb.name(), self.toStdString(), reference,
                                         rounds, per_round);
            if (!figures) {
                ok = false;
                continue;
            }
            const int total = int(figures->program.size());
            std::printf("%-10s %-9s %12.1f ms %12.1f ms %7.2f %9d of %3d %9d of %3d\n", scene.c_str(),
                        bench::renderer_name(renderer), bench::median(figures->program),
                        bench::median(figures->reference), bench::median(figures->round_ratios),
                        bench::count_above(figures->program, kFrameMs), total,
                        bench::count_above(figures->reference, kFrameMs), int(figures->reference.size()));
            std::fflush(stdout);
        }
    }
    std::printf("goals: ratio <= 1.20; the program no more notches over 16.7 ms than the ListView\n");
    return ok ? 0 : 1;
}
