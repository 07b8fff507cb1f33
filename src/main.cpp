// tellura-desktop: composition only; start-up lives in the app layer.
#include "app/selftest/selftest.hpp"
#include "app/window/main_window.hpp"
#include "app/window/window_look.hpp"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(TelluraAppPlugin)
Q_IMPORT_QML_PLUGIN(TelluraPlugin)

int main(int argc, char* argv[])
{
    // Standard output carries the self-tests' result lines; the log goes to standard error.
    spdlog::set_default_logger(spdlog::stderr_color_mt("tellura"));

    const std::vector<std::string> arguments(argv, argv + argc);
    if (const auto status = tellura::selftest::run_selftest_if_requested(arguments)) {
        return *status;
    }

    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    tellura::app::apply_window_look();

    tellura::app::MainWindow window{nullptr};
    QQmlApplicationEngine engine;
    window.expose_to(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tellura/Main.qml")));
    auto* root =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!root)
        return 1;
    root->show();
    return QGuiApplication::exec();
}
