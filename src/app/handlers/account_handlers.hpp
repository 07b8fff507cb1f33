#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "core/api/api_error.hpp"
#include "core/util/result.hpp"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tellura::app {

class AccountState;

// Which of the account page's forms has a request under way, and for which signed-in user: a request of a
// user who has signed out since no longer counts. UI thread only.
class AccountFormsInFlight {
public:
    enum Form { Email, Password, StartDay, FormCount };

    bool running(Form form, UserScope::Epoch epoch) const { return epochs_[form] == epoch && busy_[form]; }
    void start(Form form, UserScope::Epoch epoch)
    {
        busy_[form] = true;
        epochs_[form] = epoch;
    }
    void finish(Form form) { busy_[form] = false; }

private:
    bool busy_[FormCount] = {};
    UserScope::Epoch epochs_[FormCount] = {};
};

// What the account page's handlers share with their tasks.
struct AccountHandlerContext {
    LoadContext load;
    // The month the dashboard shows; the dashboard reload after a change keeps it.
    std::shared_ptr<YearMonthCell> dashboard_month;
    std::shared_ptr<AccountFormsInFlight> in_flight = std::make_shared<AccountFormsInFlight>();
};

// The validation of the three forms: the runtime-text key of the first check that fails, or none. The
// texts are shown in the current language.
std::optional<std::string_view> email_change_problem(std::string_view trimmed_email,
                                                     std::string_view current_password);
std::optional<std::string_view> password_change_problem(const QString& current_password,
                                                        const QString& new_password);
// The start day typed: a whole decimal number after trimming (an optional sign, digits, nothing else); 0
// for anything else, which the range check then refuses.
std::int64_t start_day_of_text(std::string_view text);
std::optional<std::string_view> start_day_problem(std::int64_t day);

// The handlers of change_email, change_password and save_period_start_day. UI thread. Each writes one
// validation message and stops, or writes "Bezig…" and sends its request. A submit while the same form's
// request is still under way is ignored.
void on_change_email(const AccountHandlerContext& context, MainWindow& window, const QString& new_email,
                     const QString& current_password);
void on_change_password(const AccountHandlerContext& context, MainWindow& window,
                        const QString& current_password, const QString& new_password);
void on_save_period_start_day(const AccountHandlerContext& context, MainWindow& window,
                              const QString& day_text);

// UI thread. After an e-mail or start-day change: the service's text, then (on success) the saved start day
// where one was saved, and the dashboard reload that reads the user's details again.
void apply_account_message_result(const AccountHandlerContext& context, MainWindow& window,
                                  const Result<std::string, api::ApiErrorKind>& result,
                                  std::optional<std::int64_t> saved_start_day);
// After a password change; nothing is reloaded.
void apply_password_change_result(MainWindow& window, const Result<std::string, api::ApiErrorKind>& result);

// UI thread: writes the banner's line again in the current language, where it is in the program's own words.
void retranslate_profile_message(AccountState& account);

void install_change_email(MainWindow& window, const AccountHandlerContext& context);
void install_change_password(MainWindow& window, const AccountHandlerContext& context);
void install_save_period_start_day(MainWindow& window, const AccountHandlerContext& context);

} // namespace tellura::app
