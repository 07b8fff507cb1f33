#pragma once

#include "app/tasks/load_generation.hpp"
#include "app/window/row_list_model.hpp"
#include "app/window/rows.hpp"
#include "app/window/transaction_list_state.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A property of the window contract that is one of a list's own properties under the list's prefix
// (expense_page_number is expense->page_number): the same getter, setter, reset and change signal, so that
// the contract's names stay while one TransactionListState holds each list. The change signal is connected
// when the facade is made (a member initialised after the lists).
#define TELLURA_LIST_FACADE_MEMBERS(Type, list, name)                                                        \
public:                                                                                                      \
    const Type& list##_##name() const                                                                        \
    {                                                                                                        \
        return list##_->name();                                                                              \
    }                                                                                                        \
    void set_##list##_##name(const Type& value)                                                              \
    {                                                                                                        \
        list##_->set_##name(value);                                                                          \
    }                                                                                                        \
    void reset_##list##_##name()                                                                             \
    {                                                                                                        \
        list##_->reset_##name();                                                                             \
    }                                                                                                        \
    Q_SIGNAL void list##_##name##_changed();                                                                 \
                                                                                                             \
private:                                                                                                     \
    QMetaObject::Connection list##_##name##_forward_ =                                                       \
        connect(list##_, &TransactionListState::name##_changed, this,                                        \
                &TransactionListsState::list##_##name##_changed);

#define TELLURA_LIST_FACADE(Type, list, name)                                                                \
    Q_PROPERTY(Type list##_##name READ list##_##name RESET reset_##list##_##name NOTIFY                      \
                   list##_##name##_changed FINAL)                                                            \
    TELLURA_LIST_FACADE_MEMBERS(Type, list, name)

#define TELLURA_EDITABLE_LIST_FACADE(Type, list, name)                                                       \
    Q_PROPERTY(Type list##_##name READ list##_##name WRITE set_##list##_##name RESET                         \
                   reset_##list##_##name NOTIFY list##_##name##_changed FINAL)                               \
    TELLURA_LIST_FACADE_MEMBERS(Type, list, name)

#define TELLURA_LIST_MODEL_FACADE(list, name)                                                                \
    Q_PROPERTY(tellura::app::RowListModel* list##_##name READ list##_##name CONSTANT FINAL)                  \
public:                                                                                                      \
    tellura::app::RowModel<TransactionRowData>* list##_##name() const                                        \
    {                                                                                                        \
        return list##_->name();                                                                              \
    }                                                                                                        \
    void set_##list##_##name(QList<TransactionRowData> rows)                                                 \
    {                                                                                                        \
        list##_->set_##name(std::move(rows));                                                                \
    }                                                                                                        \
                                                                                                             \
private:

// Every contract property of one list.
#define TELLURA_TRANSACTION_LIST_FACADE(list)                                                                \
    TELLURA_EDITABLE_LIST_FACADE(int, list, list_mode)                                                       \
    TELLURA_EDITABLE_LIST_FACADE(QString, list, search_text)                                                 \
    TELLURA_EDITABLE_LIST_FACADE(int, list, page_size_index)                                                 \
    TELLURA_EDITABLE_LIST_FACADE(int, list, page_number)                                                     \
    TELLURA_LIST_FACADE(int, list, page_count)                                                               \
    TELLURA_LIST_FACADE(bool, list, show_pagination)                                                         \
    TELLURA_LIST_MODEL_FACADE(list, rows)                                                                    \
    TELLURA_LIST_MODEL_FACADE(list, rows_mode1)                                                              \
    TELLURA_LIST_MODEL_FACADE(list, rows_mode2)                                                              \
    TELLURA_LIST_FACADE(int, list, count_mode0)                                                              \
    TELLURA_LIST_FACADE(int, list, count_mode1)                                                              \
    TELLURA_LIST_FACADE(int, list, count_mode2)                                                              \
    TELLURA_LIST_FACADE(QString, list, total_mode0_text)                                                     \
    TELLURA_LIST_FACADE(QString, list, total_mode1_text)                                                     \
    TELLURA_LIST_FACADE(QString, list, total_mode2_text)

namespace tellura::app {

// The costs and income pages: one TransactionListState each (the expense list serves the costs page, the
// income list the income page), and whether the one load behind both runs. The window contract names each
// list's properties with the list's prefix (expense_page_number); those names read and write the lists.
// QML finds the lists themselves on the window (expense_list, income_list), beside the contract's areas.
class TransactionListsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its lists.")
    TELLURA_STATE(bool, transactions_loading, false)

public:
    using QObject::QObject;

    TransactionListState* expense() const { return expense_; }
    TransactionListState* income() const { return income_; }
    TransactionListState* list(bool is_income) const { return is_income ? income_ : expense_; }

    // Not part of the contract: tells the newest load of the list behind both pages from the ones it
    // superseded.
    LoadGeneration transactions_generation;

private:
    TransactionListState* expense_ = new TransactionListState(false, this);
    TransactionListState* income_ = new TransactionListState(true, this);

    TELLURA_TRANSACTION_LIST_FACADE(expense)
    TELLURA_TRANSACTION_LIST_FACADE(income)
};

} // namespace tellura::app
