// The dashboard of a month with many due payments, in the running program: how long after the month's answer
// the window shows it and answers input again, and how much memory it then holds.
//
//   bench_dashboard                    a reference run with 10 due payments, then the measured run with 2,000
//   bench_dashboard --payments N       only a run with N due payments (repeat the option for more runs)
//   bench_dashboard --renderer opengl  on OpenGL (Mesa's llvmpipe) rather than the program's own choice
//
// The payments are one-time costs dated in the current month and not paid, plus ten paid ones. Each run is a
// fresh child process with the program alone (the fake service runs in this driver), on an Xvfb of the
// benchmark's own, drawn the way the program draws there (the software adaptation). The month's answer counts
// from the moment the program stops showing the month as loading, which is the first thing it does with the
// answer on the UI thread, until the X server reports (DAMAGE) that the window's pixels changed. (Scrolling
// the busy dashboard, against a bare ListView: bench_scrolling.)
#include "bench_seeds.hpp"
#include "program_bench.hpp"

#include <QDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdlib>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(TelluraAppPlugin)
Q_IMPORT_QML_PLUGIN(TelluraPlugin)

namespace {

using bench::Clock;
using bench::ms_since;

void report(const char* figure, int payments, const std::string& value, const char* goal)
{
    std::printf("%-44s %8d  %-28s %s\n", figure, payments, value.c_str(), goal);
    std::fflush(stdout);
}

std::string number_text(const char* format, double value)
{
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int run(const std::string& user, int payments)
{
    bench::ProgramBench program;
    if (!program.start())
        return 1;

    tellura::app::MainWindow& window = program.window();
    Clock::time_point answered{};
    int frames_at_answer = -1;
    QObject::connect(window.dashboard(), &tellura::app::DashboardState::dashboard_loading_changed,
                     window.dashboard(), [&] {
                         if (!window.dashboard()->dashboard_loading() && frames_at_answer < 0) {
                             program.expect_change();
                             answered = Clock::now();
                             frames_at_answer = 0;
                         }
                     });
    if (!program.sign_in(user))
        return 1;
    if (!program.wait_for([&] { return frames_at_answer == 0; }, "the month's answer"))
        return 1;
    // The answer is applied in the same turn of the event loop; the next frame shows the month.
    const Clock::time_point drawn = program.pixels_changed();
    const Clock::time_point interactive = program.responsive();
    const int due = window.dashboard()->due_payments()->count();
    report("month's answer to its first frame", payments, number_text("%.1f ms", ms_since(answered, drawn)),
           "");
    report("month's answer to interactive", payments, number_text("%.1f ms", ms_since(answered, interactive)),
           "goal < 1000 ms");
    program.settle(1000);
    report("VmRSS on the dashboard", payments, number_text("%.1f MiB", bench::rss_mib()), "goal < 300 MiB");
    report("  due payments / row items", payments,
           std::to_string(due) + " / " +
               std::to_string(program.count_items(QStringLiteral("TransactionRow"))),
           "");
    return due == payments ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::scenarios_main(
        argc, argv,
        {"--payments",
         {10, 2000},
         [] { std::printf("%-44s %8s  %-28s %s\n", "figure", "payments", "measured", "reference"); },
         bench::seed_due_payments,
         run});
}
