// The receipts and account callbacks as the whole program answers them: installed at start-up, working
// against the demo account, with the file dialog in the program's own window.
#include "app/receipts/quick_receipt_file_picker.hpp"
#include "program_fixture.hpp"

using tellura::testing::DemoData;

namespace {

// Runs the whole program against a fake service and checks a callback from two sides: the state
// its models show and the requests the service counted. Both tests start the program before
// signing in. Effects that come at once are asserted right after the call; those that depend on an
// answer are polled with wait_for.
class ReceiptsAccountProgram : public ProgramFixture {
protected:
    // A failed ASSERT in here leaves this helper only; the calling test carries on.
    void sign_in()
    {
        window().request_login(
            QString::fromUtf8(DemoData::username.data(), qsizetype(DemoData::username.size())),
            QString::fromUtf8(DemoData::password.data(), qsizetype(DemoData::password.size())));
        ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
    }
};

} // namespace

TEST_F(ReceiptsAccountProgram, AddOpensTheFileDialogInTheWindowAndRemovalReloads)
{
    start();
    sign_in();
    // Qt's own file dialog (the one used off Windows) opens inside the program's window.
    window().add_receipt();
    EXPECT_TRUE(window().receipts()->receipt_uploading());
    QObject* dialog = app_->engine().findChild<QObject*>(
        QString::fromLatin1(tellura::app::QuickReceiptFilePicker::kDialogObjectName));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("visible").toBool());
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Kies een bonnetje"));
    // Called by name on the same thread, so the uploading flag has already dropped when the next
    // line reads it.
    QMetaObject::invokeMethod(dialog, "reject");
    EXPECT_FALSE(window().receipts()->receipt_uploading());
    EXPECT_EQ(window().receipts()->receipts_message(), QString()) << "closed without a choice";
    EXPECT_EQ(fake().count("POST", "/api/receipts/*"), 0u);

    window().delete_receipt(424242);
    // The reload follows the deletion, so the DELETE needs no wait of its own.
    ASSERT_TRUE(wait_for([&] { return fake().count("GET", "/api/receipts/list") == 1; }));
    EXPECT_EQ(fake().count("DELETE", "/api/receipts/424242"), 1u);
    ASSERT_TRUE(wait_for([&] { return !window().receipts()->receipt_groups()->rows().isEmpty(); }));
}

TEST_F(ReceiptsAccountProgram, StartDayChangeReachesTheServiceAndTheAccountPage)
{
    start();
    sign_in();
    window().save_period_start_day(QStringLiteral("25"));
    EXPECT_EQ(window().account()->profile_message(), QStringLiteral("Bezig…"));
    // An error text ends this wait too, and the next check then prints it.
    ASSERT_TRUE(
        wait_for([&] { return !window().account()->profile_message().startsWith(QStringLiteral("Bezig")); }));
    EXPECT_FALSE(window().account()->profile_message_is_error())
        << window().account()->profile_message().toStdString();
    EXPECT_EQ(window().account()->period_start_day_text(), QStringLiteral("25"));
    const auto sent = fake().last_request("POST", "/api/setCustomPeriod");
    ASSERT_TRUE(sent);
    // The day is typed as text but must be sent as a number.
    EXPECT_EQ(sent->json(), (nlohmann::json{{"startDay", 25}}));
}
