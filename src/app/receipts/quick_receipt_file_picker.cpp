#include "app/receipts/quick_receipt_file_picker.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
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

} // namespace

QuickReceiptFilePicker::QuickReceiptFilePicker(QQmlEngine& engine, QWindow* owner)
    : engine_(&engine)
    , owner_(owner)
{
}

void QuickReceiptFilePicker::pick(Done done)
{
    if (!engine_) {
        done(std::nullopt);
        return;
    }
    QQmlComponent component(engine_.data());
    component.setData("import QtQuick.Dialogs\nFileDialog { fileMode: FileDialog.OpenFile }\n", QUrl());
    QObject* dialog = component.create();
    if (dialog == nullptr) {
        spdlog::warn("receipt file dialog not available: {}",
                     component.errorString().trimmed().toStdString());
        done(std::nullopt);
        return;
    }
    dialog->setParent(engine_.data());
    dialog->setObjectName(QString::fromLatin1(kDialogObjectName));
    dialog->setProperty("title", QString::fromUtf8(kReceiptDialogTitle));
    dialog->setProperty("nameFilters", QStringList{QString::fromUtf8(kReceiptDialogFilter)});
    if (owner_)
        dialog->setProperty("parentWindow", QVariant::fromValue(owner_.data()));

    // The answer object goes with the dialog.
    auto* answer = new ReceiptDialogAnswer(dialog, std::move(done));
    QObject::connect(dialog, SIGNAL(accepted()), answer, SLOT(on_accepted()));
    QObject::connect(dialog, SIGNAL(rejected()), answer, SLOT(on_rejected()));
    QMetaObject::invokeMethod(dialog, "open");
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
