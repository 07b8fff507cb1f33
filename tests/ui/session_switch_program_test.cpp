// The whole program, with a slow service: an entry saved just before its user signs out is still on its way
// when the next account has signed in. It stays the first user's request: it is not sent again with the next
// account's token, and that account's data and window stay as they were.
#include "core/auth/token_store.hpp"
#include "program_fixture.hpp"

#include <atomic>
#include <latch>

using tellura::auth::TokenStore;
using tellura::testing::DemoData;

namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

class SessionSwitchProgram : public ProgramFixture {
protected:
    tellura::SessionData stored_session() const
    {
        auto stored = TokenStore::read_session_file(session_file());
        EXPECT_TRUE(stored) << stored.error().describe();
        return stored ? stored.value() : tellura::SessionData{};
    }

    // Evidence that every task started so far has ended and that what it posted to the window has been
    // applied: one task per worker, each keeping its worker until all of them run (so every earlier task
    // has returned), then posting behind whatever those tasks posted.
    bool wait_until_tasks_done()
    {
        const unsigned workers = runner_->thread_count();
        auto all_running = std::make_shared<std::latch>(workers);
        auto posted_back = std::make_shared<std::atomic<unsigned>>(0);
        for (unsigned i = 0; i < workers; ++i) {
            runner_->run([this, all_running, posted_back] {
                all_running->arrive_and_wait();
                runner_->post([posted_back] { ++*posted_back; });
            });
        }
        return wait_for([&] { return *posted_back == workers; });
    }

    // Signs the shown user out and the two-factor demo account in, up to its dashboard.
    bool sign_in_as_the_second_account()
    {
        window().request_logout();
        if (!wait_for([&] { return session().screen() == QStringLiteral("login"); }))
            return false;
        window().request_login(qs(DemoData::twofactor_username), qs(DemoData::twofactor_password));
        if (!wait_for([&] { return session().screen() == QStringLiteral("twofactor"); }))
            return false;
        window().verify_two_factor_code(qs(DemoData::twofactor_code));
        return wait_for([&] { return session().screen() == QStringLiteral("dashboard"); });
    }
};

} // namespace

TEST_F(SessionSwitchProgram, AnEntrySavedBeforeSignOutNeverReachesTheNextAccount)
{
    start({}, false);
    window().request_login(qs(DemoData::username), qs(DemoData::password));
    ASSERT_TRUE(wait_for([&] { return session().user_name() == QStringLiteral("demo"); }));

    tellura::app::EntryDialogState& entry = *window().entry();
    window().open_new_entry_form(QStringLiteral("expense"));
    entry.set_entry_description(QStringLiteral("Fietsreparatie van demo"));
    entry.set_entry_amount_text(QStringLiteral("45,00"));
    fake().hold_requests("/api/transactions");
    window().save_transaction();
    ASSERT_TRUE(fake().wait_for_held(1));

    // Signing out revokes the first session's tokens, so the held save will be refused.
    ASSERT_TRUE(sign_in_as_the_second_account());
    const tellura::SessionData second = stored_session();
    ASSERT_TRUE(second.access_token);
    const nlohmann::json second_entries = fake().state().transactions(second.user_id);

    // The second user starts an entry of their own meanwhile.
    window().open_new_entry_form(QStringLiteral("income"));
    entry.set_entry_description(QStringLiteral("Salaris"));
    const std::size_t list_loads = fake().count("GET", "/api/transactions/all");

    fake().release_held();
    ASSERT_TRUE(wait_until_tasks_done());

    EXPECT_EQ(fake().count("POST", "/api/transactions"), 1u);
    for (const auto& request : fake().requests()) {
        if (request.method == "POST" && request.path == "/api/transactions") {
            EXPECT_NE(request.header("Authorization"), "Bearer " + *second.access_token);
        }
    }
    EXPECT_EQ(fake().state().transactions(second.user_id), second_entries);

    EXPECT_EQ(session().screen(), QStringLiteral("dashboard"));
    EXPECT_TRUE(entry.transaction_dialog_open());
    EXPECT_EQ(entry.entry_kind(), QStringLiteral("income"));
    EXPECT_EQ(entry.entry_description(), QStringLiteral("Salaris"));
    EXPECT_EQ(entry.entry_message(), QString());
    EXPECT_FALSE(entry.transaction_saving());
    EXPECT_EQ(fake().count("GET", "/api/transactions/all"), list_loads);
}

// The account page's banner keeps how its line is written; a start-day change still on its way when its
// user signs out writes nothing for the next account, and a language change then brings none of it back.
TEST_F(SessionSwitchProgram, AProfileBannerOfTheFirstUserNeverShowsForTheNext)
{
    start({}, false);
    window().request_login(qs(DemoData::username), qs(DemoData::password));
    ASSERT_TRUE(wait_for([&] { return session().user_name() == QStringLiteral("demo"); }));
    session().set_page(QStringLiteral("profiel"));
    fake().hold_requests("/api/setCustomPeriod");
    window().save_period_start_day(QStringLiteral("12"));
    ASSERT_TRUE(fake().wait_for_held(1));
    EXPECT_EQ(window().account()->profile_message(), QStringLiteral("Bezig…"));

    ASSERT_TRUE(sign_in_as_the_second_account());
    session().set_page(QStringLiteral("profiel"));

    fake().release_held();
    ASSERT_TRUE(wait_until_tasks_done());
    EXPECT_EQ(window().account()->profile_message(), QString());
    window().change_language(1);
    EXPECT_EQ(window().account()->profile_message(), QString());
    EXPECT_NE(window().account()->period_start_day_text(), QStringLiteral("12"));
}
