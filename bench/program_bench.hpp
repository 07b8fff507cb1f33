#pragma once

// The whole program as the user meets it, for the benchmarks that measure the window with many entries: the
// benchmark's own process runs a fake service on loopback and gives each scenario an account with generated
// entries (BenchService); each scenario then runs in a fresh child process, the program's real start-up and
// window signed in to that account (ProgramBench). So the child's time and memory are the program's alone.
//
// The child draws on a real display, an Xvfb of the benchmark's own, the way the program draws there. Its
// clicks and keys go through the X server (XTEST) and a figure's time runs until the X server reports
// (DAMAGE) that the window's pixels changed: what reaches the screen, the platform's path included.

#include "app/startup/application.hpp"
#include "app/startup/command_line.hpp"
#include "app/startup/texture_atlas.hpp"
#include "app/startup/window_renderer.hpp"
#include "app/tasks/task_runner.hpp"
#include "core/net/abort.hpp"
#include "fake_service/fake_service.hpp"
#include "screen_watch.hpp"
#include "support/child_process.hpp"
#include "ui/drawing/window_drawing.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point start, Clock::time_point end = Clock::now())
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// A field of /proc/self/status in KiB (VmRSS: resident now, VmHWM: the peak since the last reset).
inline long status_kib(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

inline double rss_mib()
{
    return double(status_kib("VmRSS")) / 1024.0;
}
inline double peak_rss_mib()
{
    return double(status_kib("VmHWM")) / 1024.0;
}

// Starts a new peak: VmHWM becomes the current VmRSS.
inline void reset_peak_rss()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// Today's date on the service's calendar (UTC), as the program computes it.
struct Today {
    int year = 0;
    int month = 0;
    int day = 0;

    static Today now()
    {
        const std::time_t seconds = std::time(nullptr);
        std::tm parts{};
        gmtime_r(&seconds, &parts);
        return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
    }
    // A date of this month (day 1..28), "YYYY-MM-DD".
    std::string in_month(int day_of_month) const
    {
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day_of_month);
        return text;
    }
    // A date `months_back` months before this one, on day 1..28.
    std::string months_before(int months_back, int day_of_month) const
    {
        int y = year;
        int m = month - months_back;
        while (m < 1) {
            m += 12;
            --y;
        }
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, day_of_month);
        return text;
    }
};

// The driver's side: the service and the accounts of the scenarios.
class BenchService {
public:
    static constexpr const char* kPassword = "bench-password-1";

    BenchService() { qputenv("TELLURA_BASE_URL", QByteArray::fromStdString(service_.base_url())); }

    // A new account for one scenario; returns its user id.
    std::int64_t add_account(const std::string& username)
    {
        tellura::testing::AccountSeed account;
        account.username = username;
        account.email = username + "@tellura.test";
        account.password = kPassword;
        return service_.state().add_account(account);
    }

    void add(std::int64_t user_id, tellura::testing::TransactionSeed seed)
    {
        service_.state().add_transaction(user_id, std::move(seed));
    }

private:
    tellura::testing::FakeService service_;
};

// The child's side: the program, pointed at the driver's service (TELLURA_BASE_URL), with a data folder of
// its own.
class ProgramBench {
public:
    ProgramBench()
    {
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CACHE_HOME", home_.filePath(QStringLiteral("cache")).toUtf8());
    }

    ~ProgramBench()
    {
        if (app_)
            app_->hide();
        if (runner_)
            runner_->shutdown();
        app_.reset();
        runner_.reset();
    }

    // The program's start-up with its window shown at `width` × `height`; false when it cannot start.
    bool start(int width = 1200, int height = 800)
    {
        runner_ = std::make_unique<tellura::app::TaskRunner>();
        runner_->set_abort_hook(tellura::net::abort_all_transfers);
        auto started =
            tellura::app::Application::start(tellura::app::CommandLine({"tellura-desktop"}), *runner_,
                                             QUrl(QStringLiteral("qrc:/qt/qml/Tellura/Main.qml")));
        if (!started) {
            std::fprintf(stderr, "start failed: %s\n", started.error().c_str());
            return false;
        }
        app_ = std::move(started.value());
        app_->window()->resize(width, height);
        if (!app_->show())
            return false;
        if (!QTest::qWaitForWindowExposed(app_->window()))
            return false;
        QObject::connect(quick_window(), &QQuickWindow::frameSwapped, quick_window(),
                         [this] { last_frame_ = Clock::now(), ++frames_; });
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            screen_ = std::make_unique<ScreenWatch>(qEnvironmentVariable("DISPLAY").toStdString());
            if (!screen_->ok()) {
                std::fprintf(stderr, "cannot watch the display (DAMAGE and XTEST needed)\n");
                return false;
            }
            screen_->watch(quick_window()->winId());
            // Keys go to the active window.
            quick_window()->requestActivate();
            wait_for([this] { return quick_window()->isActive(); }, "the window to become active", 5000);
        }
        return true;
    }

    // Signs in; true once the window shows the dashboard (its month may still load).
    bool sign_in(const std::string& username)
    {
        tellura::app::MainWindow& window = app_->main_window();
        window.request_login(QString::fromStdString(username), QString::fromLatin1(BenchService::kPassword));
        return QTest::qWaitFor([&] { return window.session()->screen() == QStringLiteral("dashboard"); },
                               20000);
    }

    tellura::app::MainWindow& window() { return app_->main_window(); }
    QQuickWindow* quick_window() const { return qobject_cast<QQuickWindow*>(app_->window()); }

    QQuickItem* item(const QString& name, QQuickItem* root = nullptr) const
    {
        return find(root ? root : quick_window()->contentItem(), name);
    }

    // How many items of that QML type exist in the window (shown or not).
    int count_items(const QString& type) const
    {
        return count(quick_window()->contentItem(), type.toLatin1());
    }

    // Asks for a frame and waits until it has been drawn; the time when it was handed to the screen.
    // The wait runs the event loop itself (no polling), so the time is the program's own.
    Clock::time_point next_frame(int timeout_ms = 60000)
    {
        const int before = frames_;
        QEventLoop loop;
        QObject::connect(quick_window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
        quick_window()->update();
        loop.exec();
        if (frames_ == before)
            std::fprintf(stderr, "no frame within %d ms\n", timeout_ms);
        return last_frame_;
    }

    // The moment the window's pixels next change after the last input (or expect_change()), on a display as
    // the X server reports it; the event loop runs meanwhile. On the offscreen platform: when the next frame
    // is drawn.
    Clock::time_point pixels_changed(int timeout_ms = 10000)
    {
        if (!screen_)
            return next_frame(timeout_ms);
        std::optional<long long> at = screen_->take_damage();
        if (!at) {
            QEventLoop loop;
            QSocketNotifier notifier(screen_->socket(), QSocketNotifier::Read);
            QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
                if ((at = screen_->take_damage()))
                    loop.quit();
            });
            QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (!at) {
            std::fprintf(stderr, "the window did not change within %d ms\n", timeout_ms);
            return Clock::now();
        }
        return Clock::time_point(std::chrono::nanoseconds(*at));
    }

    // What the window showed so far is drawn: the next pixels_changed() is about what happens from now on.
    void expect_change()
    {
        if (screen_)
            screen_->forget_damage();
    }

    // The UI thread's queue is worked off: a zero timer posted now has run (the window answers input).
    Clock::time_point responsive()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        return Clock::now();
    }

    // Lets deferred deletions, garbage collection and short timers run.
    // Waits until `condition` holds; false (and a note) after `timeout_ms`.
    template <typename Condition>
    static bool wait_for(Condition condition, const char* what, int timeout_ms = 60000)
    {
        if (QTest::qWaitFor(condition, timeout_ms))
            return true;
        std::fprintf(stderr, "timed out waiting for %s\n", what);
        return false;
    }

    void settle(int ms = 300)
    {
        QTest::qWait(ms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
    }

    // A click in the middle of `target` (through the X server on a display); returns when it was sent.
    Clock::time_point click(QQuickItem* target)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        if (screen_) {
            const QPoint on_screen = quick_window()->mapToGlobal(centre.toPoint());
            return Clock::time_point(std::chrono::nanoseconds(screen_->click(on_screen.x(), on_screen.y())));
        }
        const Clock::time_point sent = Clock::now();
        QTest::mouseClick(quick_window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return sent;
    }

    // A typed Latin-1 character; returns when it was sent.
    Clock::time_point type(QChar character)
    {
        if (screen_)
            return Clock::time_point(std::chrono::nanoseconds(screen_->key(character.unicode())));
        const Clock::time_point sent = Clock::now();
        QTest::sendKeyEvent(QTest::Click, quick_window(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
        return sent;
    }

    Clock::time_point backspace()
    {
        constexpr unsigned long kBackSpaceKeysym = 0xff08;
        if (screen_)
            return Clock::time_point(std::chrono::nanoseconds(screen_->key(kBackSpaceKeysym)));
        const Clock::time_point sent = Clock::now();
        QTest::keyClick(quick_window(), Qt::Key_Backspace);
        return sent;
    }

    // One wheel step of `pixels` (negative: down) over the scene point.
    void wheel(QPointF at, int pixels)
    {
        QWheelEvent event(at, quick_window()->mapToGlobal(at), QPoint(0, pixels), QPoint(0, pixels),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(quick_window(), &event);
    }

private:
    static QQuickItem* find(QQuickItem* root, const QString& name)
    {
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }

    static int count(QQuickItem* root, const QByteArray& type)
    {
        int found = 0;
        for (QQuickItem* child : root->childItems()) {
            // A QML component's class is named after its type ("TransactionRow_QMLTYPE_12").
            const QByteArray class_name = child->metaObject()->className();
            if (class_name == type || class_name.startsWith(type + "_QML"))
                ++found;
            found += count(child, type);
        }
        return found;
    }

    QTemporaryDir home_;
    std::unique_ptr<ScreenWatch> screen_;
    std::unique_ptr<tellura::app::TaskRunner> runner_;
    std::unique_ptr<tellura::app::Application> app_;
    Clock::time_point last_frame_{};
    int frames_ = 0;
};

// What the program's main() sets up before its QGuiApplication exists, for a child that runs the program.
inline void prepare_program_process()
{
    tellura::app::limit_texture_atlas();
    tellura::ui::prepare_window_drawing();
    spdlog::set_level(spdlog::level::off);
}

// What the program's main() sets up once its QGuiApplication exists: on a display, the renderer the program
// chooses there.
inline void choose_program_renderer()
{
    if (tellura::app::window_renderer_for(QGuiApplication::platformName().toStdString()) ==
        tellura::app::WindowRenderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// Runs this program again as a child with `arguments` (after "--child") and passes its standard output
// through; false when the child fails.
inline bool run_child(const std::string& self, const std::string& arguments)
{
    const std::string command = "'" + self + "' --child " + arguments;
    FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr)
        return false;
    char line[512];
    while (std::fgets(line, sizeof line, child) != nullptr) {
        std::fputs(line, stdout);
        std::fflush(stdout);
    }
    return ::pclose(child) == 0;
}

// The shared main of the program benchmarks. Started as "--child USER SIZE" it is one scenario's child: the
// program alone, on the driver's display, measured by `run`. Otherwise it is the driver: it starts an Xvfb
// of its own, seeds one account per size (`size_flag N`, repeatable; `default_sizes` without one), prints
// the table's heading and runs a child for each. The child draws the way the program chooses on that
// display (the software adaptation), or with `--renderer opengl` on OpenGL (Mesa's llvmpipe).
struct Scenarios {
    const char* size_flag;
    std::vector<int> default_sizes;
    std::function<void()> print_heading;
    std::function<void(BenchService&, std::int64_t user_id, int size)> seed;
    std::function<int(const std::string& user, int size)> run;
};

inline int scenarios_main(int argc, char** argv, const Scenarios& scenarios)
{
    if (argc > 3 && std::string(argv[1]) == "--child") {
        prepare_program_process();
        QGuiApplication gui(argc, argv);
        choose_program_renderer();
        return scenarios.run(argv[2], std::atoi(argv[3]));
    }
    std::vector<int> sizes;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == scenarios.size_flag)
            sizes.push_back(std::atoi(argv[i + 1]));
    }
    if (sizes.empty())
        sizes = scenarios.default_sizes;

    tellura::testing::VirtualDisplay xvfb;
    if (!xvfb.name()) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(*xvfb.name()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--renderer" && std::string(argv[i + 1]) == "opengl")
            qputenv("QSG_RHI_BACKEND", "opengl");
    }
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    BenchService service;
    const std::string self = QDir(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString();
    scenarios.print_heading();
    bool ok = true;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string user = "bench" + std::to_string(i + 1);
        scenarios.seed(service, service.add_account(user), sizes[i]);
        ok = run_child(self, user + " " + std::to_string(sizes[i])) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace bench
