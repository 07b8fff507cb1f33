/*
 * Carries the account page's e-mail, password and start-day forms from submit to answer. A submit
 * is dropped while its own form is running, then validated, and then handed to
 * send_account_request, which marks the form busy and runs the request as a task. The answer is
 * posted back to the window, clears the mark and replaces the message line that the three forms
 * share. A successful e-mail or start-day change also reloads the dashboard; a password change
 * does not. The words behind the message line are kept beside it, so it can be written again after
 * a change of language.
 */
#include "app/handlers/account_handlers.hpp"

#include "app/handlers/bind_handler.hpp"
#include "app/loads/dashboard_load.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/account.hpp"
#include "core/format/budget_month.hpp"
#include "core/format/decimal.hpp"
#include "core/text/language.hpp"
#include "core/text/text_table.hpp"
#include "core/text/whitespace.hpp"

#include <QPointer>
#include <functional>

namespace tellura::app {

namespace {

using MessageResult = Result<std::string, api::ApiErrorKind>;

// Goes through profile_message_words, not straight to the setter, because
// retranslate_profile_message later needs the words this line was made from.
void show_profile_message(MainWindow& window, BannerWords::Writer words, bool is_error)
{
    AccountState& account = *window.account();
    // The text first: the page colours the line by the flag, and must never colour the old text anew.
    account.set_profile_message(account.profile_message_words.write(std::move(words), current_language()));
    account.set_profile_message_is_error(is_error);
}

// The service's own words (or the error's), shown as they came in every language.
BannerWords::Writer message_text(const MessageResult& result)
{
    return BannerWords::as_given(result ? result.value() : result.error().display_text());
}

// The key is looked up in the current language, so callers pass the validation result on
// unchanged.
void show_problem(MainWindow& window, std::string_view key)
{
    show_profile_message(window, BannerWords::runtime_text(key), true);
}

// Marks the form busy, shows "Bezig…" and runs the request; its answer goes to `apply` on the UI thread.
void send_account_request(const AccountHandlerContext& context, MainWindow& window,
                          AccountFormsInFlight::Form form,
                          std::function<MessageResult(api::SessionClient)> request,
                          std::function<void(MainWindow&, const MessageResult&)> apply)
{
    // Without a user scope the epoch is 0 here and in form_running alike, so the two still agree.
    const UserScope::Epoch epoch = context.load.user_scope ? context.load.user_scope->epoch() : 0;
    // Marked before the task is handed over, so a second submit is ignored from here on and a
    // finish cannot come before its start.
    context.in_flight->start(form, epoch);
    show_profile_message(window, BannerWords::runtime_text("Bezig…"), false);
    // The task holds its own shared pointer to in_flight, since `context` is a reference that may
    // be gone when the answer arrives.
    const bool accepted =
        context.load.run(window, [in_flight = context.in_flight, form, request = std::move(request),
                                  apply = std::move(apply)](const RequestScope& scope) {
            MessageResult result = request(scope.client());
            // The mark is cleared before `apply`, so the form is already free while `apply` shows
            // the text or starts a reload.
            scope.window.post([in_flight, form, apply, result = std::move(result)](MainWindow& alive) {
                in_flight->finish(form);
                apply(alive, result);
            });
        });
    // A refused task posts no answer; left set, the mark would block this form for the rest of the
    // epoch.
    if (!accepted)
        context.in_flight->finish(form);
}

// A mark counts only in the epoch it was set in: one set in epoch 3 does not block the form in
// epoch 4, even if its finish never ran.
bool form_running(const AccountHandlerContext& context, AccountFormsInFlight::Form form)
{
    const UserScope::Epoch epoch = context.load.user_scope ? context.load.user_scope->epoch() : 0;
    return context.in_flight->running(form, epoch);
}

} // namespace

// The first failing check decides the message, so an empty form reports the address. The address
// test is deliberately loose: any text containing an @ passes. The returned views point at string
// literals and stay valid.
std::optional<std::string_view> email_change_problem(std::string_view trimmed_email,
                                                     std::string_view current_password)
{
    if (trimmed_email.empty() || trimmed_email.find('@') == std::string_view::npos)
        return "Vul een geldig e-mailadres in.";
    // Not trimmed: a password of spaces is a password.
    if (current_password.empty())
        return "Vul je huidige wachtwoord in ter bevestiging.";
    return std::nullopt;
}

// Six emoji outside the basic plane take 12 UTF-16 units but count as 6 here, so they are refused;
// twelve of them pass.
std::optional<std::string_view> password_change_problem(const QString& current_password,
                                                        const QString& new_password)
{
    if (current_password.isEmpty())
        return "Vul je huidige wachtwoord in.";
    // Characters as the user sees them (code points), not bytes or UTF-16 units.
    if (new_password.toUcs4().size() < 12)
        return "Nieuw wachtwoord moet minstens 12 tekens zijn.";
    return std::nullopt;
}

// " 15 " gives 15; "15.5", "abc" and an empty text give 0. Zero can stand for unreadable input
// because it is outside the range start_day_problem accepts.
std::int64_t start_day_of_text(std::string_view text)
{
    return parse_signed_decimal(trim_unicode_white_space(text)).value_or(0);
}

std::optional<std::string_view> start_day_problem(std::int64_t day)
{
    if (day < 1 || day > 31)
        return "Kies een dag tussen 1 en 31.";
    return std::nullopt;
}

void on_change_email(const AccountHandlerContext& context, MainWindow& window, const QString& new_email,
                     const QString& current_password)
{
    if (form_running(context, AccountFormsInFlight::Email))
        return;
    const std::string typed = new_email.toStdString();
    // The trimmed address is both what is checked and what is sent; the password goes out exactly
    // as typed.
    std::string email(trim_unicode_white_space(typed));
    std::string password = current_password.toStdString();
    if (const auto problem = email_change_problem(email, password)) {
        show_problem(window, *problem);
        return;
    }
    // The strings are moved into the request, so they must not be read after this point. The
    // answer's handler copies the context because it runs after this call has returned.
    send_account_request(
        context, window, AccountFormsInFlight::Email,
        [email = std::move(email), password = std::move(password)](api::SessionClient client) {
            return api::update_email(client, email, password);
        },
        [context](MainWindow& alive, const MessageResult& result) {
            apply_account_message_result(context, alive, result, std::nullopt);
        });
}

void on_change_password(const AccountHandlerContext& context, MainWindow& window,
                        const QString& current_password, const QString& new_password)
{
    if (form_running(context, AccountFormsInFlight::Password))
        return;
    // Checked on the QString, before the conversion to UTF-8, where one character can take several
    // bytes.
    if (const auto problem = password_change_problem(current_password, new_password)) {
        show_problem(window, *problem);
        return;
    }
    send_account_request(
        context, window, AccountFormsInFlight::Password,
        [current = current_password.toStdString(), fresh = new_password.toStdString()](
            api::SessionClient client) { return api::update_password(client, current, fresh); },
        [](MainWindow& alive, const MessageResult& result) { apply_password_change_result(alive, result); });
}

void on_save_period_start_day(const AccountHandlerContext& context, MainWindow& window,
                              const QString& day_text)
{
    if (form_running(context, AccountFormsInFlight::StartDay))
        return;
    // Unreadable text becomes 0 and so gets the same message as a day out of range, such as 32.
    const std::int64_t day = start_day_of_text(day_text.toStdString());
    if (const auto problem = start_day_problem(day)) {
        show_problem(window, *problem);
        return;
    }
    // The day is captured by value, so the answer stores the day that was sent, even if the field
    // has been edited meanwhile.
    send_account_request(
        context, window, AccountFormsInFlight::StartDay,
        [day](api::SessionClient client) { return api::set_custom_period(client, day); },
        [context, day](MainWindow& alive, const MessageResult& result) {
            apply_account_message_result(context, alive, result, day);
        });
}

void apply_account_message_result(const AccountHandlerContext& context, MainWindow& window,
                                  const MessageResult& result, std::optional<std::int64_t> saved_start_day)
{
    // A failure changes only the message line and its flag; the stored day, the field and the
    // dashboard stay as they were.
    show_profile_message(window, message_text(result), !result);
    if (!result)
        return;
    // The saved day counts at once (also when the reload below fails), in the form the service stores it.
    if (saved_start_day) {
        // Set before the reload starts, so the reload begins with the new day in place. The field
        // is rewritten from the number: a typed "+7" becomes "7".
        set_period_start_day(*saved_start_day);
        window.account()->set_period_start_day_text(QString::fromStdString(integer_text(*saved_start_day)));
    }
    start_dashboard_load(context.load, window, context.dashboard_month);
}

void apply_password_change_result(MainWindow& window, const MessageResult& result)
{
    show_profile_message(window, message_text(result), !result);
}

// When rewrite returns nothing, as for a text from the service, the line stays as it is. The error
// flag is left alone, since a change of language does not alter the outcome.
void retranslate_profile_message(AccountState& account)
{
    if (auto line = account.profile_message_words.rewrite(account.profile_message(), current_language()))
        account.set_profile_message(*line);
}

// Copies of one context share its in_flight record, so the three installers should be given the
// same context or copies of it; one built separately would keep busy marks of its own.
void install_change_email(MainWindow& window, const AccountHandlerContext& context)
{
    window.on_change_email(bind_handler(window, context, on_change_email));
}

void install_change_password(MainWindow& window, const AccountHandlerContext& context)
{
    window.on_change_password(bind_handler(window, context, on_change_password));
}

void install_save_period_start_day(MainWindow& window, const AccountHandlerContext& context)
{
    window.on_save_period_start_day(bind_handler(window, context, on_save_period_start_day));
}

} // namespace tellura::app
