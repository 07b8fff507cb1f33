#pragma once

#include "app/receipts/receipt_file_picker.hpp"
#include "app/window/surface_press_guard.hpp"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QWindow>
#include <string>

namespace tellura::app {

// The receipt picker of the real program: the file dialog of Qt Quick Dialogs, which is the platform's own
// dialog on Windows. Driven from C++, so no page has to carry it and the program needs no widgets library.
// Like the system's dialog, an open picker blocks the window behind it: no press, hover, wheel or key
// reaches the page, and a press beside it does not close it.
class QuickReceiptFilePicker : public ReceiptFilePicker {
public:
    // The engine makes the dialogs and owns them, so that none outlives it; after it is gone a pick answers
    // "nothing chosen". The owner window keeps the dialog in front of the program's window (and is where a
    // non-native dialog is drawn); it may be null or go away. An opened dialog reports itself to the
    // window's press guard, if one is given, so that it takes no press of the click that opened it.
    QuickReceiptFilePicker(QQmlEngine& engine, QWindow* owner, SurfacePressGuard* surfaces = nullptr);

    // Where no dialog can be shown, answers "unavailable" at once (with a warning in the log).
    void pick(Done done) override;

    // The object name of an open dialog.
    static constexpr const char* kDialogObjectName = "receipt_file_dialog";

private:
    QPointer<QQmlEngine> engine_;
    QPointer<QWindow> owner_;
    QPointer<SurfacePressGuard> surfaces_;
};

class ReceiptDialogAnswer;

// Gives a file dialog object (a FileDialog of Qt Quick Dialogs, or anything with its title, nameFilters,
// parentWindow and selectedFile properties and its accepted() and rejected() signals) the receipt title and
// filter, and routes its first answer to `done`. The dialog is deleted after answering. The answer object
// returned lives as long as the dialog.
ReceiptDialogAnswer& configure_receipt_dialog(QObject& dialog, QWindow* owner, ReceiptFilePicker::Done done);

// Answers for one open dialog: the dialog's signals are known to C++ only by name, so they reach slots.
class ReceiptDialogAnswer : public QObject {
    Q_OBJECT
public:
    ReceiptDialogAnswer(QObject* dialog, ReceiptFilePicker::Done done);

    // Whether the dialog has answered yet.
    bool answered() const { return !done_; }
    // Ends a dialog that never showed: answers "unavailable" unless it has answered already.
    void give_up(std::string reason);

public slots:
    void on_accepted();
    void on_rejected();

private:
    void finish(ReceiptPick pick);

    QObject* dialog_;
    ReceiptFilePicker::Done done_;
};

} // namespace tellura::app
