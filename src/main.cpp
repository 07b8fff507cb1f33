// tellura-desktop: composition only; start-up lives in the app layer.
#include "app/window/main_window.hpp"
#include "app/window/window_look.hpp"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TelluraAppPlugin)
Q_IMPORT_QML_PLUGIN(TelluraPlugin)

int main(int argc, char* argv[])
{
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
