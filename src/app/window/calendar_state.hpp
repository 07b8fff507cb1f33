#pragma once

#include "app/tasks/load_generation.hpp"
#include "app/window/row_list_model.hpp"
#include "app/window/rows.hpp"
#include "app/window/state_property.hpp"
#include "core/records/activity.hpp"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace tellura::app {

// The calendar, the year overview and the activity feed.
class CalendarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its state.")
    TELLURA_STATE(int, calendar_month_index, 0)
    TELLURA_STATE(QString, calendar_year_text)
    TELLURA_STATE(bool, calendar_is_current_month, false)
    TELLURA_LIST(CalendarWeekData, calendar_days)

    TELLURA_STATE(bool, year_loading, false)
    TELLURA_STATE(QString, year_text, QStringLiteral("—"))
    TELLURA_LIST(YearRowData, year_rows)
    TELLURA_STATE(QString, year_income_total_text, QStringLiteral("—"))
    TELLURA_STATE(QString, year_expenses_total_text, QStringLiteral("—"))
    TELLURA_STATE(QString, year_saved_total_text, QStringLiteral("—"))
    TELLURA_STATE(QString, year_net_total_text, QStringLiteral("—"))

    TELLURA_LIST(ActivityRowData, activity_rows)
public:
    using QObject::QObject;

    // The pages' actions; each invokes the window's callback of the same meaning.
    Q_INVOKABLE void show_previous_calendar_month();
    Q_INVOKABLE void show_next_calendar_month();
    Q_INVOKABLE void show_previous_overview_year();
    Q_INVOKABLE void show_next_overview_year();

    // Not part of the contract: each view tells its newest load from the ones it superseded.
    LoadGeneration calendar_generation;
    LoadGeneration year_generation;
    LoadGeneration activity_generation;
    // The items behind activity_rows, whose lines are composed in the current language.
    std::optional<std::vector<ActivityItem>> activity_items;
};

} // namespace tellura::app
