// The program's side of bench_startup: the program's own start-up, step by step as main() takes it (worker
// pool, session, client, repository, window, language, screen), up to its first frame, reported the way
// bare_quick_window reports ("frame <mapped ns> <painted ns> <VmRSS KiB> <screen> <graphics interface>").
// A program of its own, linked as the program is, so that it loads what the program loads and no more.
#include "app/startup/application.hpp"
#include "app/startup/command_line.hpp"
#include "app/startup/logging.hpp"
#include "app/startup/texture_atlas.hpp"
#include "app/startup/window_renderer.hpp"
#include "app/tasks/task_runner.hpp"
#include "core/net/abort.hpp"
#include "first_frame_probe.hpp"
#include "ui/drawing/window_drawing.hpp"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TelluraAppPlugin)
Q_IMPORT_QML_PLUGIN(TelluraPlugin)

int main(int argc, char** argv)
{
    using namespace tellura::app;
    limit_texture_atlas();
    tellura::ui::prepare_window_drawing();
    configure_logger();
    TaskRunner runner;
    runner.set_abort_hook(tellura::net::abort_all_transfers);
    QGuiApplication gui(argc, argv);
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
