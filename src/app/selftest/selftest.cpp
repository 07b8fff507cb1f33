#include "app/selftest/selftest.hpp"

#include "app/selftest/console.hpp"
#include "app/selftest/modes.hpp"
#include "app/startup/display_check.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <memory>
#include <spdlog/spdlog.h>

namespace tellura::selftest {
namespace {

// A self-test's standard error is part of its result (one line before status 1), so the complaints of Qt's
// own code (a picture decoder about bytes that are no picture, a missing runtime folder) go to the log at
// debug level instead of straight to standard error.
class QtMessagesToLog {
public:
    QtMessagesToLog()
        : previous_(qInstallMessageHandler(&QtMessagesToLog::forward))
    {
    }
    ~QtMessagesToLog() { qInstallMessageHandler(previous_); }
    QtMessagesToLog(const QtMessagesToLog&) = delete;
    QtMessagesToLog& operator=(const QtMessagesToLog&) = delete;

private:
    static void forward(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtFatalMsg) {
            // Qt ends the process after a fatal message; let its default handler say why.
            qInstallMessageHandler(nullptr);
            qt_message_output(type, context, message);
            return;
        }
        spdlog::debug("Qt: {}", message.toStdString());
    }

    QtMessageHandler previous_;
};

int run_mode(Mode mode)
{
    switch (mode) {
    case Mode::Service:
        return run_service_selftest();
    case Mode::Store:
        return run_store_selftest();
    case Mode::Login:
        return run_login_selftest();
    case Mode::Crud:
        return run_crud_selftest();
    case Mode::Thumb:
        return run_thumb_selftest();
    case Mode::ReceiptUpload:
        return run_receipt_upload_selftest();
    case Mode::ReceiptsRaw:
        return run_receipts_raw_selftest();
    case Mode::Inzicht:
        return run_inzicht_selftest();
    case Mode::Savings:
        return run_savings_selftest();
    case Mode::Lists:
        return run_lists_selftest();
    case Mode::I18n:
        return run_i18n_selftest();
    case Mode::LanguagePreference:
        return run_language_preference_selftest();
    }
    return 1;
}

} // namespace

int run_selftest(Mode mode, int& argc, char** argv)
{
    const QtMessagesToLog qt_messages;
    std::unique_ptr<QCoreApplication> application;
    const bool needs_gui = mode == Mode::I18n;
    if (QCoreApplication::instance() == nullptr) {
        if (needs_gui) {
            // Qt would abort without a window system; the test ends like a start-up that has none.
            if (auto display = app::check_display_available(argc, argv); !display) {
                return creation_failure(display.error());
            }
            const app::FatalMessageGuard guard;
            application = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            application = std::make_unique<QCoreApplication>(argc, argv);
        }
    } else if (needs_gui && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return creation_failure("windows need the GUI application, and a core application exists already");
    }
    return run_mode(mode);
}

} // namespace tellura::selftest
