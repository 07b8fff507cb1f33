// The one main() of the UI test program: gtest inside a QGuiApplication, rendering with the software scene
// graph on the offscreen platform, the way the tests of every UI component run.
#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(TelluraPlugin)

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    // The window's family; measured sizes and snapshots then match what the program shows.
    QGuiApplication::setFont(QFont(QStringLiteral("Inter")));
    return RUN_ALL_TESTS();
}
