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

// The dialog that adds or edits a cost or an income entry.
class EntryDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window owns the entry dialog's state.")
    TELLURA_EDITABLE_STATE(bool, transaction_dialog_open, false)
    TELLURA_STATE(qint64, entry_id, 0) // 0: a new entry
    TELLURA_STATE(QString, entry_kind, QStringLiteral("expense"))
    TELLURA_EDITABLE_STATE(QString, entry_description)
    TELLURA_EDITABLE_STATE(QString, entry_amount_text)
    TELLURA_EDITABLE_STATE(QString, entry_date)
    TELLURA_EDITABLE_STATE(int, entry_recurrence_index, 0)
    TELLURA_STATE(int, entry_original_recurrence_index, 0)
    TELLURA_EDITABLE_STATE(int, entry_category_index, 0)
    TELLURA_STATE(QString, entry_message)
    TELLURA_STATE(bool, transaction_saving, false)
    TELLURA_STATE(QStringList, category_options, QStringList{QStringLiteral("Geen categorie")})
public:
    using QObject::QObject;

    // Not part of the contract: opening the dialog again (or saving from it) supersedes what an earlier
    // opening still waits for, so a slow answer never fills or closes a dialog the user has moved on from.
    LoadGeneration entry_generation;
};

} // namespace tellura::app
