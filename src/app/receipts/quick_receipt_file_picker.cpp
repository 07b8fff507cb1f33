#include "app/receipts/quick_receipt_file_picker.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <spdlog/spdlog.h>
#include <string>

namespace tellura::app {

namespace {

// The close policy of a Qt Quick popup that closes on Escape alone.
constexpr int kCloseOnEscape = 0x10;

// An accepted dialog without a local file counts as no choice.
ReceiptPick pick_of(const QUrl& url)
{
    if (!url.isLocalFile())
        return ReceiptPick::cancelled();
    const QString file = url.toLocalFile();
    if (file.isEmpty())
        return ReceiptPick::cancelled();
    // The path keeps the platform's own spelling (UTF-16 on Windows), so any name the user can pick opens.
    return ReceiptPick::chosen(std::filesystem::path(file.toStdU16String()));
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
// and this Qt crashes when that fallback cannot load its folder model (Debian's
// qml6-module-qt-labs-folderlistmodel); so the fallback is only used when it can. The reason when it cannot.
std::optional<std::string> dialog_cannot_open(QQmlEngine& engine)
{
#ifdef Q_OS_WIN
    Q_UNUSED(engine);
    return std::nullopt;
#else
    QString error;
    std::unique_ptr<QObject> probe(
        make(engine, "import Qt.labs.folderlistmodel\nFolderListModel {}\n", &error));
    if (probe)
        return std::nullopt;
    return "no folder model for the file dialog: " + error.toStdString();
#endif
}

// Qt's own dialog (off Windows) is a popup that this Qt parents to the owner window and shows modeless,
// whatever the dialog's modality says: the page behind it would take clicks, and a press beside it would
// close it. Made modal, without dimming (the window looks as before) and closing on Escape only, it blocks
// the window as the system's dialog does. It would also stay in the window after the dialog that showed it is
// gone, so it goes with that dialog.
void block_window_behind(QObject& dialog, QWindow& owner)
{
    for (QObject* child : owner.children()) {
        if (!child->inherits("QQuickFileDialogImpl") || !child->property("visible").toBool())
            continue;
        child->setProperty("dim", false);
        child->setProperty("modal", true);
        child->setProperty("closePolicy", kCloseOnEscape);
        child->setProperty("focus", true);
        QObject::connect(&dialog, &QObject::destroyed, child, &QObject::deleteLater);
    }
}

} // namespace

QuickReceiptFilePicker::QuickReceiptFilePicker(QQmlEngine& engine, QWindow* owner,
                                               SurfacePressGuard* surfaces)
    : engine_(&engine)
    , owner_(owner)
    , surfaces_(surfaces)
{
}

void QuickReceiptFilePicker::pick(Done done)
{
    const auto unavailable = [&done](std::string reason) {
        spdlog::warn("receipt file dialog not available: {}", reason);
        done(ReceiptPick::unavailable(std::move(reason)));
    };
    if (!engine_)
        return unavailable("the program is closing");
    if (auto reason = dialog_cannot_open(*engine_))
        return unavailable(std::move(*reason));
    QString error;
    QObject* dialog =
        make(*engine_, "import QtQuick.Dialogs\nFileDialog { fileMode: FileDialog.OpenFile }\n", &error);
    if (dialog == nullptr)
        return unavailable(error.toStdString());
    dialog->setParent(engine_.data());
    dialog->setObjectName(QString::fromLatin1(kDialogObjectName));
    ReceiptDialogAnswer& answer = configure_receipt_dialog(*dialog, owner_.data(), std::move(done));
    QMetaObject::invokeMethod(dialog, "open");
    // Qt's own dialog needs a window to be drawn in; without one, open() leaves it hidden and it would never
    // answer. (A native dialog that already answered inside open() is hidden too, and has answered.)
    if (!dialog->property("visible").toBool() && !answer.answered()) {
        spdlog::warn("receipt file dialog not available: it did not open");
        answer.give_up("the dialog did not open");
        return;
    }
    if (owner_)
        block_window_behind(*dialog, *owner_);
    if (surfaces_)
        surfaces_->opened();
}

ReceiptDialogAnswer& configure_receipt_dialog(QObject& dialog, QWindow* owner, ReceiptFilePicker::Done done)
{
    dialog.setProperty("title", QString::fromUtf8(kReceiptDialogTitle));
    dialog.setProperty("nameFilters", QStringList{QString::fromUtf8(kReceiptDialogFilter)});
    if (owner != nullptr)
        dialog.setProperty("parentWindow", QVariant::fromValue(owner));
    // The answer object goes with the dialog.
    auto* answer = new ReceiptDialogAnswer(&dialog, std::move(done));
    QObject::connect(&dialog, SIGNAL(accepted()), answer, SLOT(on_accepted()));
    QObject::connect(&dialog, SIGNAL(rejected()), answer, SLOT(on_rejected()));
    return *answer;
}

ReceiptDialogAnswer::ReceiptDialogAnswer(QObject* dialog, ReceiptFilePicker::Done done)
    : QObject(dialog)
    , dialog_(dialog)
    , done_(std::move(done))
{
}

void ReceiptDialogAnswer::on_accepted()
{
    finish(pick_of(dialog_->property("selectedFile").toUrl()));
}

void ReceiptDialogAnswer::on_rejected()
{
    finish(ReceiptPick::cancelled());
}

void ReceiptDialogAnswer::give_up(std::string reason)
{
    finish(ReceiptPick::unavailable(std::move(reason)));
}

void ReceiptDialogAnswer::finish(ReceiptPick pick)
{
    // Accepting and rejecting both end the dialog; only the first answer counts.
    if (!done_)
        return;
    const ReceiptFilePicker::Done done = std::move(done_);
    done_ = nullptr;
    dialog_->deleteLater();
    done(std::move(pick));
}

} // namespace tellura::app
