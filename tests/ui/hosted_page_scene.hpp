#pragma once

// One page of the shell, created by its component name in a window of its own, with a MainWindow that the
// test fills from C++ as the core would. The page stands at (24, 24) with the width a host would give it;
// set TELLURA_SNAPSHOT_DIR to keep the pictures that snapshot() takes (scripts/snapshots.sh).

#include "app/i18n/language_switch.hpp"
#include "app/support/app_fixture.hpp"
#include "app/window/main_window.hpp"
#include "ui/quick_scene.hpp"

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

// The process-wide values are put back around each test.
class HostedPageScene : public tellura::test::AppFixture {
protected:
    HostedPageScene() { main_window.expose_to(engine); }

    // What the page host hands each page it makes, as PageHost.qml hands it.
    static QString host_inputs(const QString& type)
    {
        static const QHash<QString, QString> inputs{
            {QStringLiteral("ProfilePage"),
             QStringLiteral("account: MainWindow.account; session: MainWindow.session")},
            {QStringLiteral("ReceiptsPage"), QStringLiteral("receipts: MainWindow.receipts")},
            {QStringLiteral("SavingsPage"), QStringLiteral("savings: MainWindow.savings")},
        };
        return inputs.value(type);
    }

    // Creates `type` (a component of the Tellura module) `width` wide in a shown window, with what the page
    // host would hand it or else `inputs`: further lines of its declaration as its host writes them, its
    // required inputs and its handlers ("list: MainWindow.income_list; loading: false").
    QQuickItem* show_page(const QString& type, qreal width, int window_height = 900, QString inputs = {})
    {
        if (inputs.isEmpty())
            inputs = host_inputs(type);
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nimport Tellura\nimport Tellura.App\n%1 {\nwidth: %2\n%3\n}\n")
                .arg(type, QString::number(width), inputs)
                .toUtf8(),
            QUrl(QStringLiteral("qrc:/tests/HostedPage.qml")));
        auto* created = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(created, nullptr) << component.errorString().toStdString();
        if (created == nullptr)
            return nullptr;
        window = std::make_unique<QQuickWindow>();
        window->setColor(QColor(0xf8, 0xfa, 0xfc));
        window->resize(static_cast<int>(std::ceil(width)) + 48, window_height);
        created->setParentItem(window->contentItem());
        created->setParent(window.get());
        created->setPosition(QPointF(24, 24));
        page = created;
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
        return page;
    }

    // Waits until bindings, layouts (which place their children when the window polishes) and repeaters have
    // caught up.
    void settle() { EXPECT_TRUE(tellura::ui::test::wait_for_frame(window.get())) << "no frame was drawn"; }

    void select_language(int index)
    {
        language_ = std::make_unique<tellura::app::LanguageSwitch>(&engine);
        ASSERT_TRUE(language_->select(index).ok());
        settle();
    }

    // The first item of that name below `root` (the page when not given).
    QQuickItem* item(const char* name, const QQuickItem* root = nullptr) const
    {
        return tellura::ui::test::find_item(root ? const_cast<QQuickItem*>(root) : page,
                                            QString::fromLatin1(name));
    }

    // Types `text` into the item with the keyboard focus, one key event per character (any script).
    void type_text(const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, window.get(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        settle();
    }

    // Every item of that object name below `root`, in visual-tree order.
    static QList<QQuickItem*> items_named(QQuickItem* root, const QString& name)
    {
        QList<QQuickItem*> found;
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == name)
                found.append(child);
            found.append(items_named(child, name));
        }
        return found;
    }

    QPointF in_page(const QQuickItem* it) const { return it->mapToItem(page, QPointF(0, 0)); }
    QPoint scene_point(const QQuickItem* it, qreal x, qreal y) const
    {
        return it->mapToScene(QPointF(x, y)).toPoint();
    }

    void click(const QQuickItem* it, qreal x, qreal y)
    {
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, scene_point(it, x, y));
        settle();
    }
    void click_centre(const QQuickItem* it) { click(it, it->width() / 2, it->height() / 2); }

    // A dialog of component `type`, filling a 900 × 748 window as the router's slot makes it, with the inputs
    // and handlers that the router gives it.
    QQuickItem* show_dialog(const QString& type, const QString& inputs)
    {
        QQuickItem* dialog = show_page(type, 852, 748, inputs);
        if (dialog) {
            dialog->setPosition(QPointF(0, 0));
            dialog->setSize(QSizeF(900, 748));
            settle();
        }
        return dialog;
    }

    // The whole window as it is shown now, kept under `name` when snapshots are wanted. The test asserts what
    // the picture must show; the picture itself is for a developer to look at.
    QImage snapshot(const QString& name)
    {
        QImage image = tellura::ui::test::snapshot(window.get(), name);
        EXPECT_FALSE(image.isNull()) << "no frame was drawn";
        return image;
    }

    // Declared first, so that it outlives the engine that uses it.
    tellura::app::MainWindow main_window{nullptr};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* page = nullptr;

private:
    std::unique_ptr<tellura::app::LanguageSwitch> language_;
};
