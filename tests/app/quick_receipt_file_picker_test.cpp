// The program's receipt picker: how the file dialog is set up, and how its answer comes back.
#include "app/receipts/quick_receipt_file_picker.hpp"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using tellura::app::QuickReceiptFilePicker;

namespace {

using tellura::app::ReceiptPick;

struct Answers {
    int count = 0;
    ReceiptPick last;

    tellura::app::ReceiptFilePicker::Done recorder()
    {
        return [this](ReceiptPick pick) {
            ++count;
            last = std::move(pick);
        };
    }
};

// Has what the picker uses of a FileDialog, without a window system's dialog behind it.
class StandInDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QStringList nameFilters MEMBER name_filters)
    Q_PROPERTY(QUrl selectedFile MEMBER selected_file)
public:
    QString title;
    QStringList name_filters;
    QUrl selected_file;
signals:
    void accepted();
    void rejected();
};

} // namespace

TEST(ReceiptDialog, CarriesTheReceiptTitleAndFilterAndAnswersOnceWithTheChosenFile)
{
    QPointer<StandInDialog> dialog = new StandInDialog;
    Answers answers;
    tellura::app::configure_receipt_dialog(*dialog, nullptr, answers.recorder());
    EXPECT_EQ(dialog->title, "Kies een bonnetje");
    EXPECT_EQ(dialog->name_filters,
              QStringList{QStringLiteral("Bonnetje (*.jpg *.jpeg *.png *.webp *.pdf)")});
    EXPECT_EQ(answers.count, 0);

    dialog->setProperty("selectedFile", QUrl::fromLocalFile(QStringLiteral("/tmp/bonnetjes/kassabon é.png")));
    emit dialog->accepted();
    emit dialog->rejected();
    EXPECT_EQ(answers.count, 1);
    ASSERT_EQ(answers.last.kind, ReceiptPick::Kind::Chosen);
    EXPECT_EQ(answers.last.file, std::filesystem::path(u8"/tmp/bonnetjes/kassabon é.png"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog) << "an answered dialog goes away";
}

TEST(ReceiptDialog, ClosingItIsNoChoice)
{
    auto dialog = std::make_unique<StandInDialog>();
    Answers answers;
    tellura::app::configure_receipt_dialog(*dialog, nullptr, answers.recorder());
    emit dialog->rejected();
    EXPECT_EQ(answers.count, 1);
    EXPECT_EQ(answers.last.kind, ReceiptPick::Kind::Cancelled);
}

TEST(QuickReceiptFilePicker, WithoutAWindowToShowItInTheDialogIsUnavailableAtOnce)
{
    // Qt's own dialog (the one used off Windows) is drawn inside a window; with none it never opens, and the
    // add that waits for it must still end, as a failure rather than as the user's cancel.
    QQmlEngine engine;
    QuickReceiptFilePicker picker(engine, nullptr);
    Answers answers;
    picker.pick(answers.recorder());
    EXPECT_EQ(answers.count, 1);
    EXPECT_EQ(answers.last.kind, ReceiptPick::Kind::Unavailable);
    EXPECT_FALSE(answers.last.reason.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(engine.findChild<QObject*>(QString::fromLatin1(QuickReceiptFilePicker::kDialogObjectName)),
              nullptr);
}

#include "quick_receipt_file_picker_test.moc"
