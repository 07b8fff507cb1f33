#pragma once

// The whole program in the test process: the fake service with its demo accounts, a private data folder, and
// the start-up composition with the real window (offscreen), started and stopped like the program does.

#include "app/startup/application.hpp"
#include "app/startup/command_line.hpp"
#include "app/support/app_fixture.hpp"
#include "app/tasks/task_runner.hpp"
#include "core/net/abort.hpp"
#include "ui/quick_scene.hpp"

#include <QByteArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class ProgramFixture : public tellura::test::AppFixture {
protected:
    ProgramFixture()
        : AppFixture({.service = Service::demo_data, .private_user_folders = true})
    {
        // The program finds the service through the environment, which the fixture puts back.
        qputenv("TELLURA_BASE_URL", QByteArray::fromStdString(fake().base_url()));
    }

    void TearDown() override { stop(); }

    // Starts the program as main does (without its event loop, which the test's waits run). The window is
    // shown unless asked not to.
    void start(std::vector<std::string> arguments = {}, bool show = true)
    {
        arguments.insert(arguments.begin(), "tellura-desktop");
        // The program's pool, made as main makes it.
        runner_ = std::make_unique<tellura::app::TaskRunner>();
        runner_->set_abort_hook(tellura::net::abort_all_transfers);
        auto started =
            tellura::app::Application::start(tellura::app::CommandLine(std::move(arguments)), *runner_,
                                             QUrl(QStringLiteral("qrc:/qt/qml/Tellura/Main.qml")));
        ASSERT_TRUE(started) << started.error();
        app_ = std::move(started.value());
        if (show) {
            ASSERT_TRUE(app_->show());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(app_->window()));
        }
    }

    // Ends the run the way main does: window hidden, requests abandoned, everything released.
    void stop()
    {
        if (app_)
            app_->hide();
        if (runner_)
            runner_->shutdown();
        app_.reset();
        runner_.reset();
        tellura::net::reset_transfer_abort();
    }

    tellura::app::MainWindow& window() { return app_->main_window(); }
    tellura::app::SessionState& session() { return *app_->main_window().session(); }
    QQuickWindow* quick_window() { return qobject_cast<QQuickWindow*>(app_->window()); }

    QQuickItem* item(const char* object_name)
    {
        return tellura::ui::test::find_item(quick_window()->contentItem(), QString::fromLatin1(object_name));
    }
    // The text input inside one of the sign-in forms' boxes.
    QQuickItem* input_of(const char* box_name)
    {
        QQuickItem* box = item(box_name);
        return box ? tellura::ui::test::find_item(box, QStringLiteral("input")) : nullptr;
    }

    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(quick_window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Clicks into the box's input and types the text.
    void type_into(const char* box_name, const QString& text)
    {
        QQuickItem* input = input_of(box_name);
        ASSERT_NE(input, nullptr) << box_name;
        click(input);
        ASSERT_TRUE(input->hasActiveFocus()) << box_name;
        type(text);
    }

    // Key presses carrying the characters, to whatever has the focus.
    void type(const QString& text)
    {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, quick_window(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }

    void press_enter() { QTest::keyClick(quick_window(), Qt::Key_Return); }

    // Waits until every request under way (but those held at the fake) has been answered, its result handled
    // and shown, for tests that check that nothing (more) happens.
    void settle()
    {
        AppFixture::settle();
        EXPECT_TRUE(tellura::ui::test::wait_for_frame(app_ ? quick_window() : nullptr))
            << "no frame was drawn";
    }

    // Where the program keeps the session, inside the private data folder.
    std::filesystem::path session_file() const
    {
        return folder_.path() / "data" / "Tellura" / "Tellura" / "data" / "session.bin";
    }
    std::filesystem::path language_file() const { return session_file().parent_path() / "lang.txt"; }

    std::unique_ptr<tellura::app::Application> app_;
};
