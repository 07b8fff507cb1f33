#pragma once

#include "app/support/app_fixture.hpp"
#include "app/window/main_window.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

// The real window, loaded from the QML module with a MainWindow of the test's own, exposed to the window's
// engine; the process-wide values are put back around each test.
class WindowFixture : public tellura::test::AppFixture {
protected:
    WindowFixture() { main_window.expose_to(engine); }

    ~WindowFixture() override { root.reset(); }

    // Loads Main.qml; the window is not shown unless asked.
    QQuickWindow* load_window()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tellura/Main.qml")));
        root.reset(component.create());
        EXPECT_TRUE(root) << component.errorString().toStdString();
        return qobject_cast<QQuickWindow*>(root.get());
    }

    // Runs a JavaScript statement in a QML context that sees the MainWindow singleton.
    void run_qml(const QString& statement)
    {
        QQmlComponent component(&engine);
        component.setData(
            ("import QtQml\nimport Tellura.App\nQtObject { Component.onCompleted: { " + statement + " } }\n")
                .toUtf8(),
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
    }

    // The item that a router slot shows, or nullptr while the slot is empty.
    QQuickItem* slot_item(const char* slot_name) const
    {
        auto* loader = root->findChild<QQuickItem*>(QString::fromLatin1(slot_name));
        EXPECT_TRUE(loader) << slot_name;
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    // Declared first, so that it outlives the engine that uses it.
    tellura::app::MainWindow main_window{nullptr};
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
};
