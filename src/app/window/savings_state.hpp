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

// The savings page: the goal cards and their totals.
class SavingsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its state.")
    TELLURA_LIST(SavingsGoalRowData, savings_goals)
    TELLURA_STATE(QString, savings_total_text, QStringLiteral("€ 0,00"))
    TELLURA_STATE(QString, active_goals_count_text, QStringLiteral("0"))
    TELLURA_STATE(QString, completed_goals_count_text, QStringLiteral("0"))
public:
    using QObject::QObject;

    // The page's actions; each invokes the window's callback of the same meaning. A deletion is a row action:
    // it acts only when the window's row-action gate admits it.
    Q_INVOKABLE void open_new_goal();
    Q_INVOKABLE void open_transfer(const QString& goal_name, double goal_id, bool deposit);
    Q_INVOKABLE void delete_goal(double goal_id);

    // Not part of the contract: tells the newest load of the goals from the ones it superseded.
    LoadGeneration savings_generation;
};

} // namespace tellura::app
