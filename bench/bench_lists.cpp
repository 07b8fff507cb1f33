// The costs list with many entries, in the running program: what a tab switch, a search keystroke and the
// page size "Alles" cost, and whether leaving the list gives its memory back. (Scrolling, against a bare
// ListView: bench_scrolling.)
//
//   bench_lists                      a reference run with 100 entries, then the measured run with 10,000
//   bench_lists --entries N          only a run with N entries (repeat the option for more runs)
//   bench_lists --renderer opengl    on OpenGL (Mesa's llvmpipe) rather than the program's own choice
//
// The entries are costs: a fifth recurring, three fifths one-time, a fifth archived (so 10,000 entries give
// 2,000 archived ones, the list that "Alles" shows), none of them due in the current month. Each run is a
// fresh child process with the program alone (the fake service runs in this driver), on an Xvfb of the
// benchmark's own, drawn the way the program draws there (the software adaptation). Clicks and keys go
// through the X server (XTEST); every time runs from the input until the X server reports (DAMAGE) that the
// window's pixels changed.
#include "bench_seeds.hpp"
#include "program_bench.hpp"

#include <QDir>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdlib>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(TelluraAppPlugin)
Q_IMPORT_QML_PLUGIN(TelluraPlugin)

namespace {

using bench::Clock;
using bench::ms_since;

struct Series {
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
    int above(double limit) const
    {
        return int(std::count_if(values.begin(), values.end(), [&](double v) { return v > limit; }));
    }
};

void report(const char* figure, int entries, const std::string& value, const char* goal)
{
    std::printf("%-44s %7d  %-34s %s\n", figure, entries, value.c_str(), goal);
    std::fflush(stdout);
}

std::string ms_text(const Series& series)
{
    char text[96];
    std::snprintf(text, sizeof text, "median %.1f ms, max %.1f ms", series.median(), series.max());
    return text;
}

std::string number_text(const char* format, double value)
{
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int run(const std::string& user, int entries)
{
    bench::ProgramBench program;
    if (!program.start() || !program.sign_in(user))
        return 1;
    tellura::app::MainWindow& window = program.window();
    if (!program.wait_for([&] { return !window.dashboard()->dashboard_loading(); }, "the dashboard"))
        return 1;
    program.settle(500);
    const double rss_before = bench::rss_mib();

    // Opening the page: it shows at once (its list still loading).
    program.expect_change();
    Clock::time_point start = Clock::now();
    window.session()->set_page(QStringLiteral("kosten"));
    report("open the costs page (until it shows)", entries,
           number_text("%.1f ms", ms_since(start, program.pixels_changed())), "");
    if (!program.wait_for([&] { return window.transactions()->expense_count_mode1() > 0; }, "the list"))
        return 1;
    program.settle();

    // Tab switches, page size 10.
    Series switches;
    int most_rows = 0;
    const char* tabs[] = {"oneTimeTab", "archivedTab", "recurringTab"};
    for (int round = 0; round < 3; ++round) {
        for (const char* tab : tabs) {
            QQuickItem* target = program.item(QString::fromLatin1(tab));
            start = program.click(target);
            switches.add(ms_since(start, program.pixels_changed()));
            program.settle(150);
            most_rows = std::max(most_rows, program.count_items(QStringLiteral("TransactionRow")));
        }
    }
    report("tab switch (page size 10)", entries, ms_text(switches), "goal < 50 ms");
    report("  row items after a switch, at most", entries, std::to_string(most_rows), "");

    // Search keystrokes on the one-time tab; every entry matches every prefix of "aankoop".
    program.click(program.item(QStringLiteral("oneTimeTab")));
    program.settle();
    program.click(program.item(QStringLiteral("searchInput")));
    program.settle();
    Series keystrokes;
    most_rows = 0;
    const QString word = QStringLiteral("aankoop");
    for (const QChar character : word) {
        start = program.type(character);
        keystrokes.add(ms_since(start, program.pixels_changed()));
        most_rows = std::max(most_rows, program.count_items(QStringLiteral("TransactionRow")));
        program.settle(150);
    }
    const int matching = window.transactions()->expense_rows_mode1()->count();
    for (qsizetype i = 0; i < word.size(); ++i) {
        start = program.backspace();
        keystrokes.add(ms_since(start, program.pixels_changed()));
        program.settle(150);
    }
    report("search keystroke (all entries match)", entries, ms_text(keystrokes), "goal < 50 ms");
    report("  matching rows / row items, at most", entries,
           std::to_string(matching) + " / " + std::to_string(most_rows), "");

    // Back on the dashboard: what the program holds once it has shown the list in pages of ten.
    window.session()->set_page(QStringLiteral("dashboard"));
    program.next_frame();
    program.settle(1500);
    const double rss_paged = bench::rss_mib();

    // "Alles" on the archive tab.
    window.session()->set_page(QStringLiteral("kosten"));
    program.next_frame();
    program.settle();
    program.click(program.item(QStringLiteral("archivedTab")));
    program.next_frame();
    program.settle();
    const double rss_archive = bench::rss_mib();
    bench::reset_peak_rss();
    QQuickItem* selector = program.item(QStringLiteral("pageSizeSelector"));
    program.expect_change();
    start = Clock::now();
    QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, 3));
    const double alles_ms = ms_since(start, program.pixels_changed());
    const int shown = window.transactions()->expense_rows_mode2()->count();
    report("\"Alles\" on the archive tab", entries, number_text("%.1f ms", alles_ms), "goal < 500 ms");
    report("  peak VmRSS while it opens", entries, number_text("%.1f MiB", bench::peak_rss_mib()),
           "goal < 400 MiB");
    report("  peak growth over the 10-row page", entries,
           number_text("%.1f MiB", bench::peak_rss_mib() - rss_archive), "");
    report("  rows listed / row items", entries,
           std::to_string(shown) + " / " +
               std::to_string(program.count_items(QStringLiteral("TransactionRow"))),
           "");

    // Down the whole list with a touchpad's small steps, then with wheel notches (their times: see
    // bench_scrolling), so that every row has been shown before the memory is looked at.
    QQuickItem* viewport = program.item(QStringLiteral("viewport"));
    const QPointF centre = viewport->mapToScene(QPointF(viewport->width() / 2, viewport->height() / 2));
    for (const int step : {40, 120}) {
        for (int i = 0; i < 300; ++i) {
            program.wheel(centre, -step);
            program.next_frame();
        }
    }
    report("  row items while scrolled", entries,
           std::to_string(program.count_items(QStringLiteral("TransactionRow"))), "");

    // Leaving the list.
    window.session()->set_page(QStringLiteral("dashboard"));
    program.next_frame();
    program.settle(1500);
    const double rss_after = bench::rss_mib();
    report("VmRSS on the dashboard: before any list", entries, number_text("%.1f MiB", rss_before), "");
    report("  after the list in pages of ten", entries, number_text("%.1f MiB", rss_paged), "");
    report("  after \"Alles\" and scrolling", entries,
           number_text("%.1f MiB", rss_after) +
               number_text(" (%+.1f %%)", (rss_after - rss_paged) / rss_paged * 100),
           "goal: within 10 % of the line above");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::scenarios_main(
        argc, argv,
        {"--entries",
         {100, 10000},
         [] { std::printf("%-44s %7s  %-34s %s\n", "figure", "entries", "measured", "reference"); },
         bench::seed_costs,
         run});
}
