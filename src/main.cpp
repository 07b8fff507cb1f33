// tellura-desktop: the composition of the program. Every step lives in the app layer; this file only puts
// them in their order.
#include "app/startup/application.hpp"
#include "app/startup/command_line.hpp"
#include "app/startup/display_check.hpp"
#include "app/startup/logging.hpp"
#include "app/startup/self_test_dispatch.hpp"
#include "app/startup/startup_failure.hpp"
#include "app/startup/texture_atlas.hpp"
#include "app/startup/window_renderer.hpp"
#include "app/tasks/task_runner.hpp"
#include "core/net/abort.hpp"
#include "ui/drawing/window_drawing.hpp"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>
#include <optional>
#include <system_error>

Q_IMPORT_QML_PLUGIN(TelluraAppPlugin)
Q_IMPORT_QML_PLUGIN(TelluraPlugin)

namespace {

// The worker pool on which every request runs; its threads may fail to start.
std::unique_ptr<tellura::app::TaskRunner> make_worker_pool(std::string& failure)
{
    try {
        auto runner = std::make_unique<tellura::app::TaskRunner>();
        runner->set_abort_hook(tellura::net::abort_all_transfers);
        return runner;
    } catch (const std::system_error& error) {
        failure = std::string("cannot start the worker threads: ") + error.what();
        return nullptr;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace tellura::app;

    limit_texture_atlas();
    tellura::ui::prepare_window_drawing();
    configure_logger();

    std::string failure;
    std::unique_ptr<TaskRunner> runner = make_worker_pool(failure);
    if (!runner)
        return report_startup_failure(failure);

    const CommandLine command_line(argc, argv);

    if (const auto self_test = requested_self_test(command_line)) {
        SelfTestEnvironment environment{*runner, argc, argv};
        return run_self_test(*self_test, environment);
    }

    // Without a window system Qt would abort; say instead what is missing.
    if (auto display = check_display_available(argc, argv); !display)
        return report_startup_failure(display.error());
    std::optional<QGuiApplication> gui;
    {
        const FatalMessageGuard guard;
        gui.emplace(argc, argv);
    }
    if (window_renderer_for(QGuiApplication::platformName().toStdString()) == WindowRenderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    auto application =
        Application::start(command_line, *runner, QUrl(QStringLiteral("qrc:/qt/qml/Tellura/Main.qml")));
    if (!application)
        return report_startup_failure(application.error());

    if (auto shown = application.value()->show(); !shown)
        return report_startup_failure(shown.error());
    const int loop_status = QGuiApplication::exec();
    application.value()->hide();

    // Requests still running are abandoned; their results never reach a window.
    runner->shutdown();
    application.value().reset();
    if (loop_status != 0)
        return report_startup_failure("the event loop ended with status " + std::to_string(loop_status));
    return 0;
}
