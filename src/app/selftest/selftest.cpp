#include "app/selftest/selftest.hpp"

#include "app/selftest/modes.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <memory>
#include <spdlog/spdlog.h>
#include <vector>

namespace tellura::selftest {
namespace {

// The Qt application object a self-test runs under when start-up has not made one: a plain core
// application, except for the translation test, which creates windows.
class ApplicationHolder {
public:
    ApplicationHolder(const std::vector<std::string>& arguments, bool needs_gui)
    {
        if (QCoreApplication::instance() != nullptr) {
            return;
        }
        storage_ = arguments;
        if (storage_.empty()) {
            storage_.emplace_back("tellura-desktop");
        }
        for (std::string& argument : storage_) {
            argv_.push_back(argument.data());
        }
        argv_.push_back(nullptr);
        argc_ = static_cast<int>(storage_.size());
        if (needs_gui) {
            app_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
        } else {
            app_ = std::make_unique<QCoreApplication>(argc_, argv_.data());
        }
    }

private:
    std::vector<std::string> storage_;
    std::vector<char*> argv_;
    int argc_ = 0;
    std::unique_ptr<QCoreApplication> app_;
};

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

} // namespace

std::optional<Mode> requested_mode(const std::vector<std::string>& arguments)
{
    for (const Flag& flag : kFlags) {
        if (std::find(arguments.begin(), arguments.end(), flag.text) != arguments.end()) {
            return flag.mode;
        }
    }
    return std::nullopt;
}

std::optional<int> run_selftest_if_requested(const std::vector<std::string>& arguments)
{
    const std::optional<Mode> mode = requested_mode(arguments);
    if (!mode) {
        return std::nullopt;
    }
    const QtMessagesToLog qt_messages;
    ApplicationHolder application(arguments, *mode == Mode::I18n);
    return run_mode(*mode);
}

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

} // namespace tellura::selftest
