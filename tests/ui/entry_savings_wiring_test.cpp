// The whole program answers the entry dialog's and the savings page's callbacks: the start-up composition
// installs their handlers, the savings page and its preview load the goals, and a saved entry reloads the
// lists and the dashboard.
#include "program_fixture.hpp"

using tellura::testing::DemoData;

namespace {

class EntrySavingsWiring : public ProgramFixture {
protected:
    void sign_in_demo()
    {
        window().request_login(
            QString::fromUtf8(DemoData::username.data(), qsizetype(DemoData::username.size())),
            QString::fromUtf8(DemoData::password.data(), qsizetype(DemoData::password.size())));
        // The user name may arrive later than the screen changes, so both are awaited before a
        // test goes on.
        ASSERT_TRUE(wait_for([&] { return session().screen() == QStringLiteral("dashboard"); }));
        ASSERT_TRUE(wait_for([&] { return session().user_name() == QStringLiteral("demo"); }));
    }
};

} // namespace

TEST_F(EntrySavingsWiring, ASavedEntryClosesTheDialogAndReloadsTheDashboard)
{
    start({}, false);
    sign_in_demo();
    // Signing in may already have loaded both, so the counts are taken here and only a rise after
    // the save counts as a reload.
    const std::size_t details_before = fake().count("GET", "/api/userDetails");
    const std::size_t lists_before = fake().count("GET", "/api/transactions/all");

    tellura::app::EntryDialogState& entry = *window().entry();
    window().open_new_entry_form(QStringLiteral("expense"));
    ASSERT_TRUE(entry.transaction_dialog_open());
    entry.set_entry_description(QStringLiteral("Fietsreparatie"));
    entry.set_entry_amount_text(QStringLiteral("45,00"));
    window().save_transaction();
    // The save finishes asynchronously, so the closing is awaited; the checks below then see its
    // outcome.
    ASSERT_TRUE(wait_for([&] { return !entry.transaction_dialog_open(); }));
    EXPECT_EQ(entry.entry_message(), QString());
    // Exactly one request: a save sent twice fails here, while the reloads below may happen more
    // than once.
    EXPECT_EQ(fake().count("POST", "/api/transactions"), 1u);
    EXPECT_TRUE(wait_for([&] { return fake().count("GET", "/api/transactions/all") > lists_before; }));
    EXPECT_TRUE(wait_for([&] { return fake().count("GET", "/api/userDetails") > details_before; }));
}

TEST_F(EntrySavingsWiring, ShowingTheSavingsPageLoadsTheGoals)
{
    start({}, false);
    sign_in_demo();
    session().set_page(QStringLiteral("sparen"));
    EXPECT_TRUE(wait_for([&] { return window().savings()->savings_goals()->count() > 0; }));
}

TEST_F(EntrySavingsWiring, TheSavingsPreviewLoadsTheGoalsAndTheDialogsWork)
{
    start({}, false);
    sign_in_demo();
    stop();
    // No sign-in follows this second start, so the preview has to bring up the goals by itself.
    // The references are taken only now, since those from before the restart could point into the
    // stopped program.
    start({"--preview-sparen"}, false);
    tellura::app::SavingsState& savings = *window().savings();
    ASSERT_TRUE(wait_for([&] { return savings.savings_goals()->count() > 0; }));
    // Taken as the base for the later comparison, so the test does not depend on how many goals
    // the demo data holds.
    const int goals_before = savings.savings_goals()->count();

    tellura::app::SavingsDialogsState& dialogs = *window().savings_dialogs();
    window().open_new_savings_goal();
    dialogs.set_goal_name(QStringLiteral("Nieuwe fiets"));
    dialogs.set_goal_target_text(QStringLiteral("900"));
    window().save_savings_goal();
    ASSERT_TRUE(wait_for([&] { return savings.savings_goals()->count() == goals_before + 1; }));
    // Not awaited: by the time the list holds the new goal, the dialog must already be closed.
    EXPECT_FALSE(dialogs.savings_goal_dialog_open());
}
