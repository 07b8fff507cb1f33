#pragma once

#include "app/tasks/load_generation.hpp"
#include "app/window/row_list_model.hpp"
#include "app/window/rows.hpp"
#include "app/window/state_property.hpp"
#include "core/records/transaction.hpp"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace tellura::app {

// The dashboard: month header, summary cards and the payments of the budget month.
class DashboardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its state.")
    TELLURA_STATE(bool, dashboard_loading, false)
    TELLURA_STATE(int, dashboard_month_index, 0)
    TELLURA_STATE(QString, dashboard_year_text)
    TELLURA_STATE(bool, dashboard_is_current_month, false)
    TELLURA_STATE(QString, dashboard_period_text)
    TELLURA_STATE(QString, month_income_total_text, QStringLiteral("—"))
    TELLURA_STATE(QString, month_spent_total_text, QStringLiteral("—"))
    TELLURA_STATE(QString, month_due_total_text, QStringLiteral("—"))
    TELLURA_STATE(QString, month_available_text, QStringLiteral("—"))
    TELLURA_STATE(int, month_due_count, 0)
    TELLURA_STATE(int, month_savings_rate, 0)
    TELLURA_STATE(bool, month_has_income, false)
    TELLURA_STATE(bool, month_available_negative, false)
    TELLURA_LIST(TransactionRowData, due_payments)
    TELLURA_LIST(TransactionRowData, paid_payments)
    TELLURA_LIST(TransactionRowData, dashboard_rows_c)
    TELLURA_LIST(TransactionRowData, dashboard_rows_d)
public:
    using QObject::QObject;

    // The page's actions; each invokes the window's callback of the same meaning.
    Q_INVOKABLE void show_previous_month();
    Q_INVOKABLE void show_next_month();
    Q_INVOKABLE void add_expense();

    // Not part of the contract: tells the newest load of the dashboard from the ones it superseded.
    LoadGeneration dashboard_generation;

    // The month that the cards and rows show; not part of the window. The rows carry texts composed in the
    // language of their making, and the dashboard loads nothing on a language change: they are composed again
    // from this.
    std::optional<TransactionListResponse> shown_month;
};

} // namespace tellura::app
