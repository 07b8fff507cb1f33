#pragma once

#include "app/tasks/load_generation.hpp"
#include "app/window/row_list_model.hpp"
#include "app/window/rows.hpp"
#include "app/window/state_property.hpp"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tellura::app {

// The insights page: year totals, best and worst month, the month chart, financial health, the spending
// per category and the insights that the service sends.
class InsightsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its state.")
    TELLURA_STATE(bool, insights_loading, false)
    TELLURA_STATE(QString, insights_year_text, QStringLiteral("—"))
    TELLURA_STATE(QString, insights_income_total_text, QStringLiteral("—"))
    TELLURA_STATE(QString, insights_expenses_total_text, QStringLiteral("—"))
    TELLURA_STATE(QString, insights_saved_total_text, QStringLiteral("—"))
    TELLURA_STATE(QString, insights_net_total_text, QStringLiteral("—"))
    TELLURA_STATE(bool, insights_net_negative, false)
    TELLURA_STATE(int, insights_savings_rate, 0)
    TELLURA_STATE(QString, insights_income_change_text)
    TELLURA_STATE(QString, insights_expenses_change_text)
    TELLURA_STATE(QString, insights_previous_year_text)
    TELLURA_STATE(QString, insights_average_net_text)
    TELLURA_STATE(bool, insights_has_months, false)
    TELLURA_STATE(int, best_month_index, 0)
    TELLURA_STATE(int, worst_month_index, 0)
    TELLURA_STATE(QString, best_month_net_text)
    TELLURA_STATE(QString, worst_month_net_text)
    TELLURA_STATE(bool, worst_month_negative, false)
    TELLURA_LIST(MonthBarData, monthly_bars)
    TELLURA_LIST(CategoryBreakdownRowData, category_breakdown)
    TELLURA_LIST(SmartInsightRowData, smart_insights)
    TELLURA_STATE(int, health_score, 0)
    TELLURA_STATE(float, health_score_fraction, 0.0f)
    TELLURA_STATE(QColor, health_color, 0x6f, 0x76, 0x7e)
    TELLURA_STATE(QString, health_label)
public:
    using QObject::QObject;

    // The page's actions; each invokes the window's callback of the same meaning.
    Q_INVOKABLE void show_previous_year();
    Q_INVOKABLE void show_next_year();

    // Not part of the contract: tells the newest load of the page from the ones it superseded.
    LoadGeneration insights_generation;
};

} // namespace tellura::app
