// Sign-out puts the window back to what a new user should see.
#include "app/handlers/user_state_reset.hpp"
#include "app/window/main_window.hpp"

#include <QImage>
#include <gtest/gtest.h>

using namespace tellura::app;

TEST(UserStateReset, EveryUserBoundPropertyAndListGoesBackToItsDefault)
{
    MainWindow window(nullptr);
    SessionState& session = *window.session();
    // Each value set here differs from the one expected after the reset, or else is one that must
    // survive it. A value left at its default would pass even if the reset skipped it.
    session.set_screen(QStringLiteral("dashboard"));
    session.set_language_index(3);
    session.set_auth_busy(true);
    session.set_page(QStringLiteral("kosten"));
    session.set_user_name(QStringLiteral("demo"));
    session.set_has_avatar(true);
    session.set_avatar_image(QImage(4, 4, QImage::Format_RGBA8888));
    session.set_i18n_probe_income_text(QStringLiteral("Revenus"));
    window.account()->set_user_email(QStringLiteral("demo@tellura.test"));
    window.entry()->set_category_options({QStringLiteral("Geen categorie"), QStringLiteral("Boodschappen")});
    window.entry()->set_transaction_dialog_open(true);
    window.insights()->set_health_color(QColor(Qt::red));
    window.dashboard()->set_month_spent_total_text(QStringLiteral("€ 12,00"));
    window.dashboard()->set_due_payments({TransactionRowData{}, TransactionRowData{}});
    // Stops the test if the two rows did not arrive, because the later count of 0 would then prove
    // nothing about the reset.
    ASSERT_EQ(window.dashboard()->due_payments()->count(), 2);

    reset_user_bound_window_state(window);

    // The page moves from "kosten" back to the start page, while the screen keeps the value it was
    // given above.
    EXPECT_EQ(session.page(), QStringLiteral("dashboard"));
    EXPECT_EQ(session.user_name(), QString());
    EXPECT_FALSE(session.has_avatar());
    EXPECT_TRUE(session.avatar_image().isNull());
    // Texts with a placeholder go back to the dash and not to an empty string; the user name has
    // no placeholder and becomes empty.
    EXPECT_EQ(window.account()->user_email(), QStringLiteral("—"));
    // The options shrink to the single "no category" entry, so the categories of the previous user
    // are gone but the list is not empty.
    EXPECT_EQ(window.entry()->category_options(), QStringList{QStringLiteral("Geen categorie")});
    EXPECT_FALSE(window.entry()->transaction_dialog_open());
    EXPECT_EQ(window.insights()->health_color(), QColor(0x6f, 0x76, 0x7e));
    EXPECT_EQ(window.dashboard()->month_spent_total_text(), QStringLiteral("—"));
    EXPECT_EQ(window.dashboard()->due_payments()->count(), 0);

    // What the sign-out applier writes itself, the language, and the probes that QML keeps bound stay.
    EXPECT_EQ(session.screen(), QStringLiteral("dashboard"));
    EXPECT_EQ(session.language_index(), 3);
    EXPECT_TRUE(session.auth_busy());
    EXPECT_EQ(session.i18n_probe_income_text(), QStringLiteral("Revenus"));
}

TEST(UserStateReset, NoLoadOrDialogStartedBeforeCountsAsCurrent)
{
    MainWindow window(nullptr);
    std::vector<std::pair<LoadGeneration*, LoadGeneration::Ticket>> started;
    // Each begin() hands out the ticket of a load or dialog that is still running when the reset
    // comes.
    for (LoadGeneration* generation : load_generations(window))
        started.emplace_back(generation, generation->begin());
    // The count guards the loop below, which would pass on an empty list. It also has to be raised
    // when a view or dialog with its own generation is added to load_generations.
    ASSERT_EQ(started.size(), 11u) << "every reloadable view and dialog";

    reset_user_bound_window_state(window);

    // An answer that arrives after the reset still holds its old ticket, and is_current must
    // refuse it so that data of the previous user is not shown.
    for (const auto& [generation, ticket] : started)
        EXPECT_FALSE(generation->is_current(ticket));
}
