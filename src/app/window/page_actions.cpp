// The actions that the pages invoke on what the page host hands them: each forwards to the window's callback
// of the same meaning, so that the handlers stay installed on the window alone. A state object made without a
// window (a test's) reaches nothing. The row actions of a list (pay, archive, remove) first ask the window's
// row-action gate, here where every page's row actions arrive, so that one counts once per double click
// whatever the list does in between.
#include "app/window/main_window.hpp"
#include "app/window/transaction_actions.hpp"

namespace tellura::app {

namespace {

// The window that made `state` (directly, or through the area it belongs to).
MainWindow* window_of(const QObject* state)
{
    for (QObject* owner = state->parent(); owner != nullptr; owner = owner->parent()) {
        if (auto* window = qobject_cast<MainWindow*>(owner))
            return window;
    }
    return nullptr;
}

template <typename Call> void forward(const QObject* state, Call call)
{
    if (MainWindow* window = window_of(state))
        call(*window);
}

template <typename Call> void forward_row_action(const QObject* state, Call call)
{
    if (MainWindow* window = window_of(state); window != nullptr && window->row_actions()->admit())
        call(*window);
}

} // namespace

TransactionActions::TransactionActions(MainWindow& window)
    : QObject(&window)
{
}

void TransactionActions::edit(double transaction_id)
{
    forward(this, [=](MainWindow& w) { w.edit_transaction(transaction_id); });
}

void TransactionActions::set_archived(double transaction_id, bool archived)
{
    forward_row_action(this, [=](MainWindow& w) { w.set_transaction_archived(transaction_id, archived); });
}

void TransactionActions::set_paid(const QString& occurrence_date, double transaction_id, bool paid)
{
    forward_row_action(this,
                       [&](MainWindow& w) { w.set_occurrence_paid(occurrence_date, transaction_id, paid); });
}

void TransactionListState::request_rebuild()
{
    forward(this, [this](MainWindow& w) { w.refresh_transaction_list(is_income_); });
}

void TransactionListState::add_entry()
{
    forward(this, [this](MainWindow& w) {
        w.open_new_entry_form(is_income_ ? QStringLiteral("income") : QStringLiteral("expense"));
    });
}

void DashboardState::show_previous_month()
{
    forward(this, [](MainWindow& w) { w.show_previous_dashboard_month(); });
}

void DashboardState::show_next_month()
{
    forward(this, [](MainWindow& w) { w.show_next_dashboard_month(); });
}

void DashboardState::add_expense()
{
    forward(this, [](MainWindow& w) { w.open_new_entry_form(QStringLiteral("expense")); });
}

void InsightsState::show_previous_year()
{
    forward(this, [](MainWindow& w) { w.show_previous_insights_year(); });
}

void InsightsState::show_next_year()
{
    forward(this, [](MainWindow& w) { w.show_next_insights_year(); });
}

void CalendarState::show_previous_calendar_month()
{
    forward(this, [](MainWindow& w) { w.show_previous_calendar_month(); });
}

void CalendarState::show_next_calendar_month()
{
    forward(this, [](MainWindow& w) { w.show_next_calendar_month(); });
}

void CalendarState::show_previous_overview_year()
{
    forward(this, [](MainWindow& w) { w.show_previous_overview_year(); });
}

void CalendarState::show_next_overview_year()
{
    forward(this, [](MainWindow& w) { w.show_next_overview_year(); });
}

void ReceiptsState::add_receipt()
{
    forward(this, [](MainWindow& w) { w.add_receipt(); });
}

void ReceiptsState::delete_receipt(double transaction_id)
{
    forward_row_action(this, [=](MainWindow& w) { w.delete_receipt(transaction_id); });
}

void AccountState::change_email(const QString& new_email, const QString& password)
{
    forward(this, [&](MainWindow& w) { w.change_email(new_email, password); });
}

void AccountState::change_password(const QString& current_password, const QString& new_password)
{
    forward(this, [&](MainWindow& w) { w.change_password(current_password, new_password); });
}

void AccountState::save_period_start_day(const QString& day_text)
{
    forward(this, [&](MainWindow& w) { w.save_period_start_day(day_text); });
}

void SavingsState::open_new_goal()
{
    forward(this, [](MainWindow& w) { w.open_new_savings_goal(); });
}

void SavingsState::open_transfer(const QString& goal_name, double goal_id, bool deposit)
{
    forward(this, [&](MainWindow& w) { w.open_savings_transfer(goal_name, goal_id, deposit); });
}

void SavingsState::delete_goal(double goal_id)
{
    forward_row_action(this, [=](MainWindow& w) { w.delete_savings_goal(goal_id); });
}

} // namespace tellura::app
