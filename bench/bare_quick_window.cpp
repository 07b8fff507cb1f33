// The reference of bench_startup: the smallest Qt Quick program there is, a QML engine and an empty window
// of the program's size. A program of its own, so that it loads only what such a program loads.
//
// It draws the way any Qt Quick program draws on that display by default (it makes no renderer choice of
// its own) and reports like the program's child does: "frame <mapped ns> <painted ns> <VmRSS KiB> bare
// <graphics interface>", the times on the system's monotonic clock.
#include "first_frame_probe.hpp"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    QGuiApplication gui(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1200; height: 800; color: \"white\" }");
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (window == nullptr)
        return 1;
    FirstFrameProbe probe(window, "bare");
    window->show();
    return QGuiApplication::exec();
}
