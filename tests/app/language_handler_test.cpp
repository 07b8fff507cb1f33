// The language handler and the start-up language, with lang.txt in a private data folder. (The app tests
// carry no translations, so the switch itself refuses every language but Dutch; the choice counts anyway.)
#include "app/handlers/language_handler.hpp"
#include "app/handlers/user_state_reset.hpp"
#include "app/i18n/language_switch.hpp"
#include "app/loads/dashboard_load.hpp"
#include "app/window/main_window.hpp"
#include "core/app_data/language_preference.hpp"
#include "core/text/language.hpp"

#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

using namespace tellura::app;

namespace {

class LanguageHandler : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                      : std::nullopt);
            qputenv(name, home_.filePath(QString::fromLatin1(name)).toUtf8());
        }
        window_ = std::make_unique<MainWindow>(nullptr);
        window_->on_load_page_data([this](QString page) { loads_ << page; });
    }
    void TearDown() override
    {
        tellura::set_current_language(0);
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

    std::string language_file_text() const
    {
        const auto path = tellura::app_data::language_file_path();
        std::ifstream in(*path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    QTemporaryDir home_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
    LanguageSwitch switch_{nullptr};
    std::unique_ptr<MainWindow> window_;
    QStringList loads_;
};

TEST_F(LanguageHandler, AChoiceIsShownStoredAndReloadsTheCurrentPage)
{
    install_language_handler(*window_, switch_);
    window_->session()->set_page(QStringLiteral("kosten"));
    window_->change_language(3);
    EXPECT_EQ(window_->session()->language_index(), 3);
    EXPECT_EQ(tellura::current_language(), 3);
    EXPECT_EQ(language_file_text(), "fr");
    EXPECT_EQ(loads_, QStringList{QStringLiteral("kosten")});

    // The same language again still does everything; Dutch replaces the file's two bytes.
    window_->change_language(3);
    window_->change_language(0);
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
    install_language_handler(*window_, switch_);
    window_->session()->set_page(QStringLiteral("profiel"));
    DashboardLoadResult loaded;
    tellura::UserDetails details;
    details.username = "anna";
    details.cost_count = 3;
    details.income_count = 2;
    loaded.user_details = details;
    apply_dashboard(*window_, loaded);
    AccountState& account = *window_->account();
    EXPECT_EQ(account.account_counts_text(), QStringLiteral("3 kosten · 2 inkomsten"));

    window_->change_language(1);
    EXPECT_EQ(account.account_counts_text(), QStringLiteral("3 expenses · 2 income"));
    window_->change_language(2);
    EXPECT_EQ(account.account_counts_text(), QStringLiteral("3 Ausgaben · 2 Einnahmen"));

    // After a sign-out there is no line to compose.
    reset_user_bound_window_state(*window_);
    window_->change_language(0);
    EXPECT_EQ(account.account_counts_text(), QString());
}

TEST_F(LanguageHandler, StartUpSelectsTheStoredLanguageWithoutSavingOrLoading)
{
    EXPECT_EQ(apply_stored_language(switch_, *window_), 0) << "nothing stored: Dutch";
    EXPECT_FALSE(tellura::app_data::language_file_path() &&
                 std::filesystem::exists(*tellura::app_data::language_file_path()));

    tellura::app_data::save_language(4);
    EXPECT_EQ(apply_stored_language(switch_, *window_), 4);
    EXPECT_EQ(window_->session()->language_index(), 4);
    EXPECT_EQ(tellura::current_language(), 4);
    EXPECT_TRUE(loads_.isEmpty());
}

} // namespace
