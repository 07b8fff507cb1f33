#pragma once

#include "app/window/account_state.hpp"
#include "app/window/calendar_state.hpp"
#include "app/window/callback.hpp"
#include "app/window/dashboard_state.hpp"
#include "app/window/entry_dialog_state.hpp"
#include "app/window/insights_state.hpp"
#include "app/window/qml_id.hpp"
#include "app/window/receipts_state.hpp"
#include "app/window/row_action_gate.hpp"
#include "app/window/savings_dialogs_state.hpp"
#include "app/window/savings_state.hpp"
#include "app/window/session_state.hpp"
#include "app/window/style_palette.hpp"
#include "app/window/surface_press_guard.hpp"
#include "app/window/transaction_actions.hpp"
#include "app/window/transaction_lists_state.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

QT_BEGIN_NAMESPACE
class QQmlEngine;
class QJSEngine;
QT_END_NAMESPACE

namespace tellura::app {

class PageChangeTracker;

// The window's root: everything the screens show lives in its state objects, and every request that needs the
// core leaves the screens through one of its callbacks. Start-up creates it, installs the handlers and hands
// it to a QML engine (expose_to), where QML reads it as the singleton `MainWindow`:
//   MainWindow.dashboard.month_spent_total_text, MainWindow.request_login(name, password)
// The core writes the state through the typed setters, on the UI thread only.
class MainWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(tellura::app::SessionState* session READ session CONSTANT FINAL)
    Q_PROPERTY(tellura::app::EntryDialogState* entry READ entry CONSTANT FINAL)
    Q_PROPERTY(tellura::app::SavingsDialogsState* savings_dialogs READ savings_dialogs CONSTANT FINAL)
    Q_PROPERTY(tellura::app::DashboardState* dashboard READ dashboard CONSTANT FINAL)
    Q_PROPERTY(tellura::app::TransactionListsState* transactions READ transactions CONSTANT FINAL)
    Q_PROPERTY(tellura::app::TransactionListState* expense_list READ expense_list CONSTANT FINAL)
    Q_PROPERTY(tellura::app::TransactionListState* income_list READ income_list CONSTANT FINAL)
    Q_PROPERTY(tellura::app::SavingsState* savings READ savings CONSTANT FINAL)
    Q_PROPERTY(tellura::app::InsightsState* insights READ insights CONSTANT FINAL)
    Q_PROPERTY(tellura::app::CalendarState* calendar READ calendar CONSTANT FINAL)
    Q_PROPERTY(tellura::app::ReceiptsState* receipts READ receipts CONSTANT FINAL)
    Q_PROPERTY(tellura::app::AccountState* account READ account CONSTANT FINAL)
    Q_PROPERTY(tellura::app::StylePalette* style_palette READ style_palette CONSTANT FINAL)
    Q_PROPERTY(tellura::app::RowActionGate* row_actions READ row_actions CONSTANT FINAL)
    Q_PROPERTY(tellura::app::TransactionActions* transaction_actions READ transaction_actions CONSTANT FINAL)
    Q_PROPERTY(tellura::app::SurfacePressGuard* surfaces READ surfaces CONSTANT FINAL)

public:
    // The parent has no default on purpose: this Qt version builds a default-constructible singleton itself
    // instead of asking create(). Pass nullptr for a window of its own.
    explicit MainWindow(QObject* parent);
    ~MainWindow() override;

    // Makes this window the `MainWindow` singleton of that engine and lets the engine find the program's QML
    // modules. Call it before the engine loads anything; the window must outlive the engine's use of it (the
    // engine never deletes it).
    void expose_to(QQmlEngine& engine);

    // The QML engine asks for its singleton here: the window handed to it with expose_to, or, for an engine
    // that got none (the QML test runner), a window of its own with default state.
    static MainWindow* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    SessionState* session() const { return session_; }
    EntryDialogState* entry() const { return entry_; }
    SavingsDialogsState* savings_dialogs() const { return savings_dialogs_; }
    DashboardState* dashboard() const { return dashboard_; }
    TransactionListsState* transactions() const { return transactions_; }
    // The costs page's and the income page's list, which the page host hands to each.
    TransactionListState* expense_list() const { return transactions_->expense(); }
    TransactionListState* income_list() const { return transactions_->income(); }
    SavingsState* savings() const { return savings_; }
    InsightsState* insights() const { return insights_; }
    CalendarState* calendar() const { return calendar_; }
    ReceiptsState* receipts() const { return receipts_; }
    AccountState* account() const { return account_; }
    StylePalette* style_palette() const { return style_palette_; }
    // Whether a click on a row action of a list may act (the rows ask it), and the holds of the row
    // actions' requests (their handlers take them).
    RowActionGate* row_actions() const { return row_actions_; }
    // What a transaction row asks for, handed to the pages that list transactions.
    TransactionActions* transaction_actions() const { return transaction_actions_; }
    // What a click opens reports itself here, so that it takes no press of the same double click.
    SurfacePressGuard* surfaces() const { return surfaces_; }

    // Delivers a pending change of `page` to load_page_data now rather than when the event loop gets to it.
    void settle_page_changes();

    // The callbacks, as the screens invoke them. Each forwards to the handler installed with the matching
    // on_<name>; without one it does nothing. Ids come in as numbers and reach the handler as exact 64-bit
    // integers (see id_from_qml); a number that is no id reaches nothing.
    Q_INVOKABLE void request_login(const QString& user, const QString& password)
    {
        request_login_(user, password);
    }
    Q_INVOKABLE void verify_two_factor_code(const QString& code) { verify_two_factor_code_(code); }
    Q_INVOKABLE void request_logout() { request_logout_(); }
    Q_INVOKABLE void change_language(int language_index) { change_language_(language_index); }
    Q_INVOKABLE void load_page_data(const QString& page) { load_page_data_(page); }
    Q_INVOKABLE void show_previous_dashboard_month() { show_previous_dashboard_month_(); }
    Q_INVOKABLE void show_next_dashboard_month() { show_next_dashboard_month_(); }
    Q_INVOKABLE void refresh_transaction_list(bool is_income) { refresh_transaction_list_(is_income); }
    Q_INVOKABLE void open_new_entry_form(const QString& kind) { open_new_entry_form_(kind); }
    Q_INVOKABLE void edit_transaction(double transaction_id) { with_id(transaction_id, edit_transaction_); }
    Q_INVOKABLE void save_transaction() { save_transaction_(); }
    Q_INVOKABLE void delete_transaction() { delete_transaction_(); }
    Q_INVOKABLE void set_transaction_archived(double transaction_id, bool archived)
    {
        with_id(transaction_id, set_transaction_archived_, archived);
    }
    Q_INVOKABLE void set_occurrence_paid(const QString& occurrence_date, double transaction_id, bool paid)
    {
        if (const auto id = id_from_qml(transaction_id))
            set_occurrence_paid_(occurrence_date, *id, paid);
    }
    Q_INVOKABLE void open_new_savings_goal() { open_new_savings_goal_(); }
    Q_INVOKABLE void save_savings_goal() { save_savings_goal_(); }
    Q_INVOKABLE void delete_savings_goal(double goal_id) { with_id(goal_id, delete_savings_goal_); }
    Q_INVOKABLE void open_savings_transfer(const QString& goal_name, double goal_id, bool deposit)
    {
        if (const auto id = id_from_qml(goal_id))
            open_savings_transfer_(goal_name, *id, deposit);
    }
    Q_INVOKABLE void submit_savings_transfer() { submit_savings_transfer_(); }
    Q_INVOKABLE void show_previous_insights_year() { show_previous_insights_year_(); }
    Q_INVOKABLE void show_next_insights_year() { show_next_insights_year_(); }
    Q_INVOKABLE void show_previous_overview_year() { show_previous_overview_year_(); }
    Q_INVOKABLE void show_next_overview_year() { show_next_overview_year_(); }
    Q_INVOKABLE void show_previous_calendar_month() { show_previous_calendar_month_(); }
    Q_INVOKABLE void show_next_calendar_month() { show_next_calendar_month_(); }
    Q_INVOKABLE void add_receipt() { add_receipt_(); }
    Q_INVOKABLE void delete_receipt(double transaction_id) { with_id(transaction_id, delete_receipt_); }
    Q_INVOKABLE void change_email(const QString& new_email, const QString& password)
    {
        change_email_(new_email, password);
    }
    Q_INVOKABLE void change_password(const QString& current_password, const QString& new_password)
    {
        change_password_(current_password, new_password);
    }
    Q_INVOKABLE void save_period_start_day(const QString& day_text) { save_period_start_day_(day_text); }

    // Handler installation; a later installation replaces the earlier one.
    void on_request_login(std::function<void(QString, QString)> h) { request_login_.set(std::move(h)); }
    void on_verify_two_factor_code(std::function<void(QString)> h)
    {
        verify_two_factor_code_.set(std::move(h));
    }
    void on_request_logout(std::function<void()> h) { request_logout_.set(std::move(h)); }
    void on_change_language(std::function<void(int)> h) { change_language_.set(std::move(h)); }
    void on_load_page_data(std::function<void(QString)> h) { load_page_data_.set(std::move(h)); }
    void on_show_previous_dashboard_month(std::function<void()> h)
    {
        show_previous_dashboard_month_.set(std::move(h));
    }
    void on_show_next_dashboard_month(std::function<void()> h)
    {
        show_next_dashboard_month_.set(std::move(h));
    }
    void on_refresh_transaction_list(std::function<void(bool)> h)
    {
        refresh_transaction_list_.set(std::move(h));
    }
    void on_open_new_entry_form(std::function<void(QString)> h) { open_new_entry_form_.set(std::move(h)); }
    void on_edit_transaction(std::function<void(qint64)> h) { edit_transaction_.set(std::move(h)); }
    void on_save_transaction(std::function<void()> h) { save_transaction_.set(std::move(h)); }
    void on_delete_transaction(std::function<void()> h) { delete_transaction_.set(std::move(h)); }
    void on_set_transaction_archived(std::function<void(qint64, bool)> h)
    {
        set_transaction_archived_.set(std::move(h));
    }
    void on_set_occurrence_paid(std::function<void(QString, qint64, bool)> h)
    {
        set_occurrence_paid_.set(std::move(h));
    }
    void on_open_new_savings_goal(std::function<void()> h) { open_new_savings_goal_.set(std::move(h)); }
    void on_save_savings_goal(std::function<void()> h) { save_savings_goal_.set(std::move(h)); }
    void on_delete_savings_goal(std::function<void(qint64)> h) { delete_savings_goal_.set(std::move(h)); }
    void on_open_savings_transfer(std::function<void(QString, qint64, bool)> h)
    {
        open_savings_transfer_.set(std::move(h));
    }
    void on_submit_savings_transfer(std::function<void()> h) { submit_savings_transfer_.set(std::move(h)); }
    void on_show_previous_insights_year(std::function<void()> h)
    {
        show_previous_insights_year_.set(std::move(h));
    }
    void on_show_next_insights_year(std::function<void()> h) { show_next_insights_year_.set(std::move(h)); }
    void on_show_previous_overview_year(std::function<void()> h)
    {
        show_previous_overview_year_.set(std::move(h));
    }
    void on_show_next_overview_year(std::function<void()> h) { show_next_overview_year_.set(std::move(h)); }
    void on_show_previous_calendar_month(std::function<void()> h)
    {
        show_previous_calendar_month_.set(std::move(h));
    }
    void on_show_next_calendar_month(std::function<void()> h) { show_next_calendar_month_.set(std::move(h)); }
    void on_add_receipt(std::function<void()> h) { add_receipt_.set(std::move(h)); }
    void on_delete_receipt(std::function<void(qint64)> h) { delete_receipt_.set(std::move(h)); }
    void on_change_email(std::function<void(QString, QString)> h) { change_email_.set(std::move(h)); }
    void on_change_password(std::function<void(QString, QString)> h) { change_password_.set(std::move(h)); }
    void on_save_period_start_day(std::function<void(QString)> h)
    {
        save_period_start_day_.set(std::move(h));
    }

private:
    template <typename... Rest>
    static void with_id(double number, const Callback<qint64, Rest...>& callback, Rest... rest)
    {
        if (const auto id = id_from_qml(number))
            callback(*id, rest...);
    }

    SessionState* session_;
    EntryDialogState* entry_;
    SavingsDialogsState* savings_dialogs_;
    DashboardState* dashboard_;
    TransactionListsState* transactions_;
    SavingsState* savings_;
    InsightsState* insights_;
    CalendarState* calendar_;
    ReceiptsState* receipts_;
    AccountState* account_;
    StylePalette* style_palette_;
    RowActionGate* row_actions_;
    SurfacePressGuard* surfaces_;
    TransactionActions* transaction_actions_;
    PageChangeTracker* page_tracker_;

    Callback<QString, QString> request_login_;
    Callback<QString> verify_two_factor_code_;
    Callback<> request_logout_;
    Callback<int> change_language_;
    Callback<QString> load_page_data_;
    Callback<> show_previous_dashboard_month_;
    Callback<> show_next_dashboard_month_;
    Callback<bool> refresh_transaction_list_;
    Callback<QString> open_new_entry_form_;
    Callback<qint64> edit_transaction_;
    Callback<> save_transaction_;
    Callback<> delete_transaction_;
    Callback<qint64, bool> set_transaction_archived_;
    Callback<QString, qint64, bool> set_occurrence_paid_;
    Callback<> open_new_savings_goal_;
    Callback<> save_savings_goal_;
    Callback<qint64> delete_savings_goal_;
    Callback<QString, qint64, bool> open_savings_transfer_;
    Callback<> submit_savings_transfer_;
    Callback<> show_previous_insights_year_;
    Callback<> show_next_insights_year_;
    Callback<> show_previous_overview_year_;
    Callback<> show_next_overview_year_;
    Callback<> show_previous_calendar_month_;
    Callback<> show_next_calendar_month_;
    Callback<> add_receipt_;
    Callback<qint64> delete_receipt_;
    Callback<QString, QString> change_email_;
    Callback<QString, QString> change_password_;
    Callback<QString> save_period_start_day_;
};

} // namespace tellura::app
