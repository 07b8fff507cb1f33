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

// The costs and income pages: each has three list modes (0 active recurring, 1 active one-time, 2 archived),
// a search text and pagination; the expense set serves the costs page, the income set the income page.
class TransactionListsState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    TELLURA_STATE(bool, transactions_loading, false)

    TELLURA_EDITABLE_STATE(int, expense_list_mode, 0)
    TELLURA_EDITABLE_STATE(QString, expense_search_text)
    TELLURA_EDITABLE_STATE(int, expense_page_size_index, 1)
    TELLURA_EDITABLE_STATE(int, expense_page_number, 1)
    TELLURA_STATE(int, expense_page_count, 1)
    TELLURA_STATE(bool, expense_show_pagination, false)
    TELLURA_LIST(TransactionRowData, expense_rows)
    TELLURA_LIST(TransactionRowData, expense_rows_mode1)
    TELLURA_LIST(TransactionRowData, expense_rows_mode2)
    TELLURA_STATE(int, expense_count_mode0, 0)
    TELLURA_STATE(int, expense_count_mode1, 0)
    TELLURA_STATE(int, expense_count_mode2, 0)
    TELLURA_STATE(QString, expense_total_mode0_text, QStringLiteral("—"))
    TELLURA_STATE(QString, expense_total_mode1_text, QStringLiteral("—"))
    TELLURA_STATE(QString, expense_total_mode2_text, QStringLiteral("—"))

    TELLURA_EDITABLE_STATE(int, income_list_mode, 0)
    TELLURA_EDITABLE_STATE(QString, income_search_text)
    TELLURA_EDITABLE_STATE(int, income_page_size_index, 1)
    TELLURA_EDITABLE_STATE(int, income_page_number, 1)
    TELLURA_STATE(int, income_page_count, 1)
    TELLURA_STATE(bool, income_show_pagination, false)
    TELLURA_LIST(TransactionRowData, income_rows)
    TELLURA_LIST(TransactionRowData, income_rows_mode1)
    TELLURA_LIST(TransactionRowData, income_rows_mode2)
    TELLURA_STATE(int, income_count_mode0, 0)
    TELLURA_STATE(int, income_count_mode1, 0)
    TELLURA_STATE(int, income_count_mode2, 0)
    TELLURA_STATE(QString, income_total_mode0_text, QStringLiteral("—"))
    TELLURA_STATE(QString, income_total_mode1_text, QStringLiteral("—"))
    TELLURA_STATE(QString, income_total_mode2_text, QStringLiteral("—"))
public:
    using QObject::QObject;

    // Not part of the contract: tells the newest load of the list behind both pages from the ones it
    // superseded.
    LoadGeneration transactions_generation;
};

} // namespace tellura::app
