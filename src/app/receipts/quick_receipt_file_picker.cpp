#include "app/receipts/quick_receipt_file_picker.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QtGlobal>
#include <memory>
#include <spdlog/spdlog.h>

namespace tellura::app {

namespace {

std::optional<std::filesystem::path> local_path_of(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    const QString file = url.toLocalFile();
    if (file.isEmpty())
        return std::nullopt;
    // The path keeps the platform's own spelling (UTF-16 on Windows), so any name the user can pick opens.
    return std::filesystem::path(file.toStdU16String());
}

QObject* make(QQmlEngine& engine, const QByteArray& qml, QString* error)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    QObject* object = component.isError() ? nullptr : component.create();
    if (object == nullptr && error != nullptr)
        *error = component.errorString().trimmed();
    return object;
}

// Windows always has its native file dialog. Elsewhere Qt Quick Dialogs may fall back to a dialog of its own,
// and this Qt crashes when that fallback cannot load its folder model; so the fallback is only used when it
// can.
bool dialog_can_open(QQmlEngine& engine)
{
#ifdef Q_OS_WIN
    Q_UNUSED(engine);
    return true;
#else
    QString error;
    std::unique_ptr<QObject> probe(
        make(engine, "import Qt.labs.folderlistmodel\nFolderListModel {}\n", &error));
    if (!probe)
        spdlog::warn("no receipt file dialog on this system: {}", error.toStdString());
    return probe != nullptr;
#endif
}

} // namespace

QuickReceiptFilePicker::QuickReceiptFilePicker(QQmlEngine& engine, QWindow* owner)
    : engine_(&engine)
    , owner_(owner)
{
}

void QuickReceiptFilePicker::pick(Done done)
{
    if (!engine_ || !dialog_can_open(*engine_)) {
        done(std::nullopt);
        return;
    }
    QString error;
    QObject* dialog =
        make(*engine_, "import QtQuick.Dialogs\nFileDialog { fileMode: FileDialog.OpenFile }\n", &error);
    if (dialog == nullptr) {
        spdlog::warn("receipt file dialog not available: {}", error.toStdString());
        done(std::nullopt);
        return;
    }
    dialog->setParent(engine_.data());
    dialog->setObjectName(QString::fromLatin1(kDialogObjectName));
    configure_receipt_dialog(*dialog, owner_.data(), std::move(done));
    QMetaObject::invokeMethod(dialog, "open");
}

void configure_receipt_dialog(QObject& dialog, QWindow* owner, ReceiptFilePicker::Done done)
{
    dialog.setProperty("title", QString::fromUtf8(kReceiptDialogTitle));
    dialog.setProperty("nameFilters", QStringList{QString::fromUtf8(kReceiptDialogFilter)});
    if (owner != nullptr)
        dialog.setProperty("parentWindow", QVariant::fromValue(owner));
    // The answer object goes with the dialog.
    auto* answer = new ReceiptDialogAnswer(&dialog, std::move(done));
    QObject::connect(&dialog, SIGNAL(accepted()), answer, SLOT(on_accepted()));
    QObject::connect(&dialog, SIGNAL(rejected()), answer, SLOT(on_rejected()));
}

ReceiptDialogAnswer::ReceiptDialogAnswer(QObject* dialog, ReceiptFilePicker::Done done)
    : QObject(dialog)
    , dialog_(dialog)
    , done_(std::move(done))
{
}

void ReceiptDialogAnswer::on_accepted()
{
    finish(local_path_of(dialog_->property("selectedFile").toUrl()));
}

void ReceiptDialogAnswer::on_rejected()
{
    finish(std::nullopt);
}

void ReceiptDialogAnswer::finish(std::optional<std::filesystem::path> path)
{
    // Accepting and rejecting both end the dialog; only the first answer counts.
    if (!done_)
        return;
    const ReceiptFilePicker::Done done = std::move(done_);
    done_ = nullptr;
    dialog_->deleteLater();
    done(std::move(path));
}

} // namespace tellura::app
