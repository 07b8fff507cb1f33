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

// The new-goal dialog and the deposit/withdraw dialog of the savings page.
class SavingsDialogsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window owns the savings dialogs' state.")
    TELLURA_EDITABLE_STATE(bool, savings_goal_dialog_open, false)
    TELLURA_EDITABLE_STATE(QString, goal_name)
    TELLURA_EDITABLE_STATE(QString, goal_target_text)
    TELLURA_EDITABLE_STATE(QString, goal_deadline)
    TELLURA_STATE(QString, savings_goal_message)
    TELLURA_STATE(bool, savings_goal_saving, false)
    TELLURA_EDITABLE_STATE(bool, savings_transfer_dialog_open, false)
    TELLURA_STATE(qint64, transfer_goal_id, 0)
    TELLURA_STATE(QString, transfer_goal_name)
    TELLURA_STATE(bool, transfer_is_deposit, true)
    TELLURA_EDITABLE_STATE(QString, transfer_amount_text)
    TELLURA_STATE(QString, savings_transfer_message)
    TELLURA_STATE(bool, savings_transfer_busy, false)
public:
    using QObject::QObject;

    // Not part of the contract: one generation per dialog. Opening it again supersedes what an earlier
    // opening still waits for, so a slow answer never closes or fills a dialog the user has moved on from.
    LoadGeneration goal_dialog_generation;
    LoadGeneration transfer_dialog_generation;
};

} // namespace tellura::app
