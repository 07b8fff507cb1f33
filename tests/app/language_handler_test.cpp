// The language handler and the start-up language, with lang.txt in a private data folder. (The app tests
// carry no translations, so the switch itself refuses every language but Dutch; the choice counts anyway.)
#include "app/handlers/account_handlers.hpp"
#include "app/handlers/auth_handlers.hpp"
#include "app/handlers/language_handler.hpp"
#include "app/handlers/receipt_handlers.hpp"
#include "app/handlers/user_state_reset.hpp"
#include "app/i18n/language_switch.hpp"
#include "app/loads/activity_load.hpp"
#include "app/loads/dashboard_load.hpp"
#include "app/loads/transactions_load.hpp"
#include "app/state/transaction_cache.hpp"
#include "app/support/app_fixture.hpp"
#include "app/window/main_window.hpp"
#include "core/app_data/language_preference.hpp"
#include "core/text/language.hpp"

#include <QStringList>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <tuple>

using namespace tellura::app;

namespace {

class LanguageHandler : public tellura::test::AppFixture {
protected:
    LanguageHandler()
        : AppFixture({.window = true, .private_user_folders = true})
    {
        window().on_load_page_data([this](QString page) { loads_ << page; });
    }

    std::string language_file_text() const
    {
        const auto path = tellura::app_data::language_file_path();
        std::ifstream in(*path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    LanguageSwitch switch_{nullptr};
    QStringList loads_;
};

TEST_F(LanguageHandler, AChoiceIsShownStoredAndReloadsTheCurrentPage)
{
    install_language_handler(window(), switch_);
    window().session()->set_page(QStringLiteral("kosten"));
    window().change_language(3);
    EXPECT_EQ(window().session()->language_index(), 3);
    EXPECT_EQ(tellura::current_language(), 3);
    EXPECT_EQ(language_file_text(), "fr");
    EXPECT_EQ(loads_, QStringList{QStringLiteral("kosten")});

    // The same language again still does everything; Dutch replaces the file's two bytes.
    window().change_language(3);
    window().change_language(0);
    EXPECT_EQ(language_file_text(), "nl");
    EXPECT_EQ(loads_.size(), 3);
}

TEST_F(LanguageHandler, WithTheWindowGoneTheChoiceIsStillKept)
{
    QPointer<MainWindow> gone;
    on_change_language(switch_, gone, 2);
    EXPECT_EQ(tellura::current_language(), 2);
    EXPECT_EQ(language_file_text(), "de");
}

// The account page loads nothing of its own, so its counts line is composed anew by the language change
// itself.
TEST_F(LanguageHandler, TheAccountCountsLineFollowsTheLanguageOnEveryPage)
{
    install_language_handler(window(), switch_);
    window().session()->set_page(QStringLiteral("profiel"));
    DashboardLoadResult loaded;
    tellura::UserDetails details;
    details.username = "anna";
    details.cost_count = 3;
    details.income_count = 2;
    loaded.user_details = details;
    apply_dashboard(window(), loaded);
    AccountState& account = *window().account();
    EXPECT_EQ(account.account_counts_text(), QStringLiteral("3 kosten · 2 inkomsten"));

    window().change_language(1);
    EXPECT_EQ(account.account_counts_text(), QStringLiteral("3 expenses · 2 income"));
    window().change_language(2);
    EXPECT_EQ(account.account_counts_text(), QStringLiteral("3 Ausgaben · 2 Einnahmen"));

    // After a sign-out there is no line to compose.
    reset_user_bound_window_state(window());
    window().change_language(0);
    EXPECT_EQ(account.account_counts_text(), QString());
}

namespace {

tellura::TransactionDto expense(std::int64_t id, std::optional<std::string> description,
                                std::string cost_type, std::int64_t paid = 0)
{
    tellura::TransactionDto entry;
    entry.id = id;
    entry.type = "expense";
    entry.description = std::move(description);
    entry.amount = 12.5;
    entry.date = "2026-03-0" + std::to_string(id);
    entry.recurrence_interval = "maandelijks";
    entry.cost_type = std::move(cost_type);
    entry.paid = paid;
    entry.status = paid ? "paid" : "due";
    return entry;
}

QStringList badges(const RowModel<TransactionRowData>* rows)
{
    QStringList texts;
    for (const TransactionRowData& row : rows->rows())
        texts << row.badge_text + '|' + row.description;
    return texts;
}

} // namespace

// The dashboard loads nothing on a language change: its rows, whose badges and empty descriptions the core
// composed, are composed again from the month it holds, at once and without a request.
TEST_F(LanguageHandler, TheDashboardRowsFollowTheLanguageFromTheMonthTheyHold)
{
    install_language_handler(window(), switch_);
    window().session()->set_page(QStringLiteral("dashboard"));
    window().change_language(3);
    DashboardLoadResult loaded;
    tellura::TransactionListResponse month;
    month.transactions = {expense(1, "Zorgverzekering", "incasso"), expense(2, std::nullopt, "sparen", 1),
                          expense(3, "Huur", "normaal")};
    loaded.month = month;
    apply_dashboard(window(), loaded);
    DashboardState& dashboard = *window().dashboard();
    EXPECT_EQ(badges(dashboard.due_payments()),
              (QStringList{QStringLiteral("Prélèvement|Zorgverzekering"), QStringLiteral("|Huur")}));
    EXPECT_EQ(badges(dashboard.paid_payments()), QStringList{QStringLiteral("Épargne|Aucune description")});

    for (const auto& [language, debit, savings, nameless] :
         {std::tuple{1, "Direct debit", "Savings", "No description"},
          std::tuple{0, "Incasso", "Sparen", "Geen omschrijving"},
          std::tuple{4, "自动扣款", "储蓄", "无描述"}}) {
        window().change_language(language);
        const QString debit_text = QString::fromUtf8(debit);
        const QString savings_text = QString::fromUtf8(savings);
        const QString nameless_text = QString::fromUtf8(nameless);
        EXPECT_EQ(badges(dashboard.due_payments()),
                  (QStringList{debit_text + QStringLiteral("|Zorgverzekering"), QStringLiteral("|Huur")}));
        EXPECT_EQ(badges(dashboard.paid_payments()), QStringList{savings_text + '|' + nameless_text});
        EXPECT_EQ(badges(dashboard.dashboard_rows_c()).size(), 3);
        EXPECT_TRUE(badges(dashboard.dashboard_rows_c()).contains(savings_text + '|' + nameless_text));
    }
    EXPECT_EQ(loads_, QStringList(4, QStringLiteral("dashboard")))
        << "only the page-load call, which loads nothing";

    // After a sign-out there is no month to compose.
    reset_user_bound_window_state(window());
    window().change_language(1);
    EXPECT_EQ(dashboard.due_payments()->rowCount(), 0);
    EXPECT_EQ(dashboard.paid_payments()->rowCount(), 0);
}

// The other texts that the core composes follow the language at once as well, whichever page shows: the
// rows of both transaction lists and of the activity feed, and the provisional name line.
TEST_F(LanguageHandler, TheListsTheFeedAndTheProvisionalNameFollowTheLanguageOnEveryPage)
{
    install_language_handler(window(), switch_);
    window().session()->set_page(QStringLiteral("dashboard"));
    window().change_language(3);

    transaction_cache().set({expense(1, "Zorgverzekering", "incasso"), expense(2, std::nullopt, "sparen")});
    build_transaction_list_view(window(), false);
    TransactionListsState& lists = *window().transactions();
    EXPECT_EQ(badges(lists.expense_rows()), (QStringList{QStringLiteral("Prélèvement|Zorgverzekering"),
                                                         QStringLiteral("Épargne|Aucune description")}));

    tellura::ActivityItem item;
    item.title_key = "sharingPending";
    item.detail_key = "sharingPending";
    item.by = "anna";
    apply_activity_feed(window(), std::vector{item});
    const auto detail = [&] { return window().calendar()->activity_rows()->rows().at(0).detail_text; };
    EXPECT_EQ(detail(), QStringLiteral("En attente"));

    set_screen_from_auth_state(window(), tellura::auth::AuthState::logged_in(42));
    EXPECT_EQ(window().session()->user_name(), QStringLiteral("Connecté en tant qu'utilisateur n°42"));

    window().change_language(1);
    EXPECT_EQ(badges(lists.expense_rows()), (QStringList{QStringLiteral("Direct debit|Zorgverzekering"),
                                                         QStringLiteral("Savings|No description")}));
    EXPECT_EQ(detail(), QStringLiteral("Pending"));
    EXPECT_EQ(window().session()->user_name(), QStringLiteral("Logged in as user #42"));

    // The user's own name, once it arrived, is no text of ours.
    DashboardLoadResult loaded;
    tellura::UserDetails details;
    details.username = "anna";
    loaded.user_details = details;
    apply_dashboard(window(), loaded);
    window().change_language(2);
    EXPECT_EQ(window().session()->user_name(), QStringLiteral("anna"));
    EXPECT_EQ(detail(), QStringLiteral("Ausstehend"));

    // A sign-out forgets what the texts were composed from.
    reset_user_bound_window_state(window());
    forget_transaction_groups();
    transaction_cache().set({});
    window().change_language(0);
    EXPECT_EQ(lists.expense_rows()->rowCount(), 0);
    EXPECT_EQ(lists.expense_total_mode0_text(), QStringLiteral("—"));
    EXPECT_EQ(window().calendar()->activity_rows()->rowCount(), 0);
    EXPECT_EQ(window().session()->user_name(), QString());
}

// The banners of the receipts and account pages stay up while the user changes the language. Lines in the
// program's own words are written again in the new language; the service's words and a line cleared since
// stay as they are.
TEST_F(LanguageHandler, ThePageBannersFollowTheLanguage)
{
    install_language_handler(window(), switch_);
    window().session()->set_page(QStringLiteral("bonnetjes"));
    const AccountHandlerContext account_context;
    ReceiptsState& receipts = *window().receipts();
    AccountState& account = *window().account();
    const auto network_failure = tellura::api::ReceiptScanOutcome{
        tellura::api::ReceiptScanOutcome::Failed{tellura::api::ApiErrorKind::network("refused")}};

    on_save_period_start_day(account_context, window(), QStringLiteral("32"));
    apply_receipt_upload_result(LoadContext{}, window(), network_failure);
    EXPECT_EQ(account.profile_message(), QStringLiteral("Kies een dag tussen 1 en 31."));
    const QString network_text = QString::fromUtf8(tellura::api::kNetworkErrorText);
    EXPECT_EQ(receipts.receipts_message(), QStringLiteral("Upload mislukt: ") + network_text);

    window().change_language(1);
    EXPECT_EQ(account.profile_message(), QStringLiteral("Choose a day between 1 and 31."));
    EXPECT_EQ(receipts.receipts_message(), QStringLiteral("Upload failed: ") + network_text);
    EXPECT_TRUE(account.profile_message_is_error());
    EXPECT_TRUE(receipts.receipts_message_is_error());

    window().change_language(3);
    EXPECT_EQ(receipts.receipts_message(), QStringLiteral("Échec du téléversement : ") + network_text);

    apply_password_change_result(window(), std::string("Wachtwoord gewijzigd."));
    receipts.set_receipts_message(QString());
    window().change_language(2);
    EXPECT_EQ(account.profile_message(), QStringLiteral("Wachtwoord gewijzigd."));
    EXPECT_EQ(receipts.receipts_message(), QString());
}

TEST_F(LanguageHandler, StartUpSelectsTheStoredLanguageWithoutSavingOrLoading)
{
    EXPECT_EQ(apply_stored_language(switch_, window()), 0) << "nothing stored: Dutch";
    EXPECT_FALSE(tellura::app_data::language_file_path() &&
                 std::filesystem::exists(*tellura::app_data::language_file_path()));

    tellura::app_data::save_language(4);
    EXPECT_EQ(apply_stored_language(switch_, window()), 4);
    EXPECT_EQ(window().session()->language_index(), 4);
    EXPECT_EQ(tellura::current_language(), 4);
    EXPECT_TRUE(loads_.isEmpty());
}

} // namespace
