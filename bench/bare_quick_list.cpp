// The reference of bench_scrolling: a bare Qt Quick ListView of plain rows (one text each, 60 px high, as
// many as the program's list) filling a window of the program's size. A program of its own, so that it loads
// only what such a program loads, and it scrolls by the wheel the way ListView does by default.
//
//   bare_quick_list --rows N
//
// It draws the way any Qt Quick program draws on that display (the environment chooses) and, once its first
// frame is on screen, prints "ready <window id> <x> <y>": the point in the window over which to turn the
// wheel. Then it runs until it is ended.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    QGuiApplication gui(argc, argv);
    int rows = 2000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--rows")
            rows = std::atoi(argv[i + 1]);
    }
    QQmlApplicationEngine engine;
    engine.loadData(QStringLiteral("import QtQuick\n"
                                   "Window {\n"
                                   "    width: 1200; height: 800; color: \"white\"\n"
                                   "    ListView {\n"
                                   "        anchors.fill: parent\n"
                                   "        model: %1\n"
                                   "        delegate: Text {\n"
                                   "            required property int index\n"
                                   "            width: ListView.view.width; height: 60; leftPadding: 16\n"
                                   "            verticalAlignment: Text.AlignVCenter\n"
                                   "            text: \"Row \" + (index + 1)\n"
                                   "        }\n"
                                   "    }\n"
                                   "}\n")
                        .arg(rows)
                        .toUtf8());
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (window == nullptr)
        return 1;
    bool reported = false;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &gui,
        [&] {
            if (reported)
                return;
            reported = true;
            QTimer::singleShot(250, &gui, [window] {
                std::printf("ready %llu %d %d\n", static_cast<unsigned long long>(window->winId()),
                            window->width() / 2, window->height() / 2);
                std::fflush(stdout);
            });
        },
        Qt::QueuedConnection);
    window->show();
    return QGuiApplication::exec();
}
