// The savings page's handlers and load against the fake service: what is sent, what the window shows
// afterwards, and when the goals reload.
#include "app/handlers/savings_form.hpp"
#include "app/handlers/savings_handlers.hpp"
#include "app/loads/savings_load.hpp"
#include "app/support/app_fixture.hpp"

using namespace tellura;
using namespace tellura::app;
using tellura::testing::GoalSeed;
using tellura::testing::ScriptedResponse;

namespace {

// Signed-in window with the savings handlers installed. The tests write dialog fields and call
// window functions as the page would, then read the window's state and the fake service's record
// of requests.
class SavingsHandlers : public test::AppFixture {
protected:
    SavingsHandlers()
        : AppFixture({.service = Service::signed_in, .workers = 2, .window = true})
    {
        // The handlers reload the goals through this context, so it is filled in before they are
        // installed.
        context_.load = load_context();
        install_savings_handlers(window(), context_);
    }

    SavingsDialogsState& dialogs() { return *window().savings_dialogs(); }
    SavingsState& page() { return *window().savings(); }

    // Names in row order, so one comparison covers which goals are shown and their order.
    QStringList goal_names() const
    {
        QStringList names;
        for (const SavingsGoalRowData& row : window().savings()->savings_goals()->rows())
            names.append(row.name_text);
        return names;
    }

    // Counts loads of the goal list. A test needs this where a reload leaves the same names on the
    // page and so cannot be seen there.
    std::size_t list_requests() const { return fake().count("GET", "/api/savings-goals"); }

    SavingsHandlerContext context_;
};

} // namespace

TEST_F(SavingsHandlers, TheLoadFillsCardsTotalsAndCounts)
{
    // 50 of 200 gives 25% and an active goal; 150.25 of 100 is past its target and counts as
    // completed. The total adds both saved amounts: 50 + 150.25 = 200.25.
    fake().state().add_goal(user_id_,
                            GoalSeed{.name = "Vakantie", .target_amount = 200, .current_amount = 50});
    fake().state().add_goal(user_id_,
                            GoalSeed{.name = "Auto", .target_amount = 100, .current_amount = 150.25});

    start_savings_goals_load(load_context(), window());
    ASSERT_TRUE(wait_for([&] { return page().savings_goals()->count() == 2; }));
    EXPECT_EQ(goal_names(), (QStringList{QStringLiteral("Vakantie"), QStringLiteral("Auto")}));
    EXPECT_EQ(page().savings_goals()->rows()[0].percent_text, QStringLiteral("25%"));
    EXPECT_EQ(page().savings_total_text(), QStringLiteral("€ 200,25"));
    EXPECT_EQ(page().active_goals_count_text(), QStringLiteral("1"));
    EXPECT_EQ(page().completed_goals_count_text(), QStringLiteral("1"));
}

TEST_F(SavingsHandlers, ALoadOvertakenByANewerOneIsNotShown)
{
    const nlohmann::json old_list = {
        {"goals", {{{"id", 1}, {"name", "Oud"}, {"currentAmount", 1}, {"targetAmount", 2}}}},
        {"sparenTotal", 1}};
    const nlohmann::json new_list = {
        {"goals", {{{"id", 2}, {"name", "Nieuw"}, {"currentAmount", 1}, {"targetAmount", 2}}}},
        {"sparenTotal", 1}};
    // Answers are given in the order the requests come in: the first load gets the old list, kept
    // back, and the second gets the new list at once.
    fake().on_sequence(
        "GET", "/api/savings-goals",
        {ScriptedResponse::json(200, old_list).held_back(), ScriptedResponse::json(200, new_list)});

    start_savings_goals_load(load_context(), window());
    // The first load must have reached the service before the second starts, or the two could get
    // each other's answer.
    ASSERT_TRUE(fake().wait_for_held(1));
    start_savings_goals_load(load_context(), window());
    ASSERT_TRUE(wait_for([&] { return goal_names() == QStringList{QStringLiteral("Nieuw")}; }));
    // The old list now arrives last. Settling gives it time to reach the window, so that the same
    // check can catch it replacing the new one.
    fake().release_held();
    settle();
    EXPECT_EQ(goal_names(), QStringList{QStringLiteral("Nieuw")});
}

TEST_F(SavingsHandlers, ANewGoalIsPostedThenTheDialogClosesAndTheGoalsReload)
{
    // Leftovers from an earlier use, so the checks after opening show that it clears them.
    dialogs().set_savings_goal_message(QStringLiteral("oud"));
    dialogs().set_goal_name(QStringLiteral("oud"));
    window().open_new_savings_goal();
    EXPECT_TRUE(dialogs().savings_goal_dialog_open());
    EXPECT_EQ(dialogs().goal_name(), QString());
    EXPECT_EQ(dialogs().savings_goal_message(), QString());

    dialogs().set_goal_name(QStringLiteral("  Vakantie "));
    dialogs().set_goal_target_text(QStringLiteral("1.500,00"));
    dialogs().set_goal_deadline(QStringLiteral("  "));
    window().save_savings_goal();
    // Nothing was waited for yet, so the flag has to be raised within the call itself.
    EXPECT_TRUE(dialogs().savings_goal_saving());
    // The card comes from the reload after the post, so once it is visible the saving flag must be
    // down and the dialog closed.
    ASSERT_TRUE(wait_for([&] { return goal_names() == QStringList{QStringLiteral("Vakantie")}; }));

    // The whole body is compared: the name is trimmed, 1.500,00 becomes 1500, and a deadline of
    // spaces leaves no deadline key at all.
    EXPECT_EQ(
        fake().last_request("POST", "/api/savings-goals")->json(),
        (nlohmann::json{
            {"name", "Vakantie"}, {"targetAmount", 1500}, {"icon", "piggy-bank"}, {"color", "#00B2B8"}}));
    EXPECT_FALSE(dialogs().savings_goal_saving());
    EXPECT_FALSE(dialogs().savings_goal_dialog_open());
    EXPECT_EQ(dialogs().savings_goal_message(), QString()) << "the service's confirmation is not shown";
}

TEST_F(SavingsHandlers, AGoalThatFailsItsChecksShowsTheMessageAndSendsNothing)
{
    window().open_new_savings_goal();
    dialogs().set_goal_name(QStringLiteral("Vakantie"));
    dialogs().set_goal_target_text(QStringLiteral("100"));
    dialogs().set_goal_deadline(QStringLiteral("2025-13-01"));
    window().save_savings_goal();
    EXPECT_EQ(dialogs().savings_goal_message(), QString::fromUtf8(kGoalDeadlineInvalidText));
    EXPECT_FALSE(dialogs().savings_goal_saving());
    // A request could still be on its way, so the record is not read at once.
    settle();
    EXPECT_TRUE(fake().requests().empty());
}

TEST_F(SavingsHandlers, ARefusedGoalShowsTheServiceTextAndAFailedReloadKeepsThePage)
{
    fake().on("POST", "/api/savings-goals", ScriptedResponse::json(400, {{"error", "Naam bestaat al."}}));
    window().open_new_savings_goal();
    dialogs().set_goal_name(QStringLiteral("Vakantie"));
    dialogs().set_goal_target_text(QStringLiteral("100"));
    window().save_savings_goal();
    ASSERT_TRUE(wait_for([&] { return !dialogs().savings_goal_saving(); }));
    // A refusal keeps the dialog open with its input and starts no reload.
    EXPECT_EQ(dialogs().savings_goal_message(), QStringLiteral("Naam bestaat al."));
    EXPECT_TRUE(dialogs().savings_goal_dialog_open());
    EXPECT_EQ(dialogs().goal_name(), QStringLiteral("Vakantie"));
    EXPECT_EQ(list_requests(), 0u);

    // Created, but the list cannot be had: the dialog closes and the page keeps its cards.
    page().set_savings_goals({SavingsGoalRowData{.name_text = QStringLiteral("Bestaand")}});
    // Takes away the scripted refusal, so the same form, still filled in, is now accepted; only
    // the list request gets a scripted failure.
    fake().clear_routes();
    fake().on("GET", "/api/savings-goals", ScriptedResponse::json(500, {{"error", "Kapot."}}));
    window().save_savings_goal();
    ASSERT_TRUE(wait_for([&] { return !dialogs().savings_goal_dialog_open(); }));
    // The reload must have been asked for before the cards are checked, or their being unchanged
    // would prove nothing.
    ASSERT_TRUE(wait_for([&] { return list_requests() == 1; }));
    settle();
    EXPECT_EQ(goal_names(), QStringList{QStringLiteral("Bestaand")});
}

TEST_F(SavingsHandlers, ASecondSaveOrTransferWhileOneRunsIsIgnored)
{
    window().open_new_savings_goal();
    dialogs().set_goal_name(QStringLiteral("Vakantie"));
    dialogs().set_goal_target_text(QStringLiteral("100"));
    // The pattern has no slash before the star, so it holds both the post to the list path and the
    // transfer to a path below it.
    fake().hold_requests("/api/savings-goals*");
    window().save_savings_goal();
    ASSERT_TRUE(fake().wait_for_held(1));
    window().save_savings_goal();

    const std::int64_t id = 77;
    window().open_savings_transfer(QStringLiteral("Auto"), double(id), true);
    dialogs().set_transfer_amount_text(QStringLiteral("10"));
    window().submit_savings_transfer();
    // The transfer gets through while the save is still held: a running save blocks another save
    // but not a transfer.
    ASSERT_TRUE(fake().wait_for_held(2));
    window().submit_savings_transfer();
    settle();
    EXPECT_EQ(fake().held_count(), 2u);

    fake().release_held();
    ASSERT_TRUE(
        wait_for([&] { return !dialogs().savings_goal_saving() && !dialogs().savings_transfer_busy(); }));
    EXPECT_EQ(fake().count("POST", "/api/savings-goals"), 1u);
    EXPECT_EQ(fake().count("POST", "/api/savings-goals/77/add-funds"), 1u);
}

TEST_F(SavingsHandlers, DepositAndWithdrawGoToTheirPathsAndShowRefusals)
{
    const std::int64_t id =
        fake().state().add_goal(user_id_, GoalSeed{.name = "Auto", .target_amount = 1000});
    dialogs().set_savings_transfer_message(QStringLiteral("oud"));
    dialogs().set_transfer_amount_text(QStringLiteral("99"));
    // Ids reach the window as doubles, which hold whole numbers exactly up to 2^53.
    window().open_savings_transfer(QStringLiteral("Auto"), double(id), true);
    EXPECT_EQ(dialogs().transfer_goal_id(), id);
    EXPECT_EQ(dialogs().transfer_goal_name(), QStringLiteral("Auto"));
    EXPECT_TRUE(dialogs().transfer_is_deposit());
    EXPECT_EQ(dialogs().transfer_amount_text(), QString());
    EXPECT_EQ(dialogs().savings_transfer_message(), QString());
    EXPECT_TRUE(dialogs().savings_transfer_dialog_open());

    // Opening cleared the amount, so this submit fails on an empty field and must not raise the
    // busy flag.
    window().submit_savings_transfer();
    EXPECT_EQ(dialogs().savings_transfer_message(), QString::fromUtf8(kTransferAmountInvalidText));
    EXPECT_FALSE(dialogs().savings_transfer_busy());

    dialogs().set_transfer_amount_text(QStringLiteral("12,50"));
    window().submit_savings_transfer();
    EXPECT_TRUE(dialogs().savings_transfer_busy());
    ASSERT_TRUE(wait_for([&] { return page().savings_total_text() == QStringLiteral("€ 12,50"); }));
    const std::string goal_path = "/api/savings-goals/" + std::to_string(id);
    EXPECT_EQ(fake().last_request("POST", goal_path + "/add-funds")->json(),
              (nlohmann::json{{"amount", 12.5}}));
    EXPECT_FALSE(dialogs().savings_transfer_dialog_open());
    EXPECT_FALSE(dialogs().savings_transfer_busy());

    window().open_savings_transfer(QStringLiteral("Auto"), double(id), false);
    EXPECT_FALSE(dialogs().transfer_is_deposit());
    dialogs().set_transfer_amount_text(QStringLiteral("20"));
    // 12,50 is saved at this point, so taking out 20 is refused by the service: the request does
    // go out, and its refusal is shown with the dialog and the amount left as they were.
    window().submit_savings_transfer();
    ASSERT_TRUE(wait_for([&] { return !dialogs().savings_transfer_busy(); }));
    EXPECT_EQ(fake().count("POST", goal_path + "/withdraw"), 1u);
    EXPECT_EQ(dialogs().savings_transfer_message(),
              QStringLiteral("Je kunt niet meer opnemen dan er gespaard is."));
    EXPECT_TRUE(dialogs().savings_transfer_dialog_open());
    EXPECT_EQ(dialogs().transfer_amount_text(), QStringLiteral("20"));
}

TEST_F(SavingsHandlers, ASlowTransferResultLeavesADialogOpenedForAnotherGoalAlone)
{
    const std::int64_t first =
        fake().state().add_goal(user_id_, GoalSeed{.name = "Auto", .target_amount = 10});
    const std::int64_t second =
        fake().state().add_goal(user_id_, GoalSeed{.name = "Huis", .target_amount = 10});
    // Holds the paths below the list only; the list path itself has no slash at its end, so the
    // reload is not held.
    fake().hold_requests("/api/savings-goals/*");
    window().open_savings_transfer(QStringLiteral("Auto"), double(first), true);
    dialogs().set_transfer_amount_text(QStringLiteral("5"));
    window().submit_savings_transfer();
    ASSERT_TRUE(fake().wait_for_held(1));
    // The dialog now belongs to the second goal while the first goal's deposit is still on its
    // way.
    window().open_savings_transfer(QStringLiteral("Huis"), double(second), true);

    fake().release_held();
    // The busy flag is shared by both goals, so the late result has to lower it even though it
    // must not close the dialog.
    ASSERT_TRUE(wait_for([&] { return !dialogs().savings_transfer_busy(); }));
    EXPECT_TRUE(dialogs().savings_transfer_dialog_open());
    EXPECT_EQ(dialogs().transfer_goal_name(), QStringLiteral("Huis"));
    // The deposit did happen, so the cards still reload.
    ASSERT_TRUE(wait_for([&] { return page().savings_total_text() == QStringLiteral("€ 5,00"); }));
}

TEST_F(SavingsHandlers, DeleteReloadsTheGoalsWhateverTheAnswer)
{
    const std::int64_t id = fake().state().add_goal(user_id_, GoalSeed{.name = "Auto", .target_amount = 10});
    fake().state().add_goal(user_id_, GoalSeed{.name = "Huis", .target_amount = 10});
    window().delete_savings_goal(double(id));
    ASSERT_TRUE(wait_for([&] { return goal_names() == QStringList{QStringLiteral("Huis")}; }));
    EXPECT_EQ(fake().count("DELETE", "/api/savings-goals/" + std::to_string(id)), 1u);

    window().delete_savings_goal(double(id)); // gone already: 404
    // One reload for each delete. The names stay the same after the second, so the request count
    // is the sign that it happened.
    ASSERT_TRUE(wait_for([&] { return list_requests() == 2; }));
    settle();
    EXPECT_EQ(goal_names(), QStringList{QStringLiteral("Huis")});
    EXPECT_EQ(dialogs().savings_goal_message(), QString());
}
