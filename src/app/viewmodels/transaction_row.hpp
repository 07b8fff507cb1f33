#pragma once

#include "app/window/rows.hpp"
#include "core/records/transaction.hpp"

#include <QColor>
#include <QString>
#include <cstdint>

namespace tellura::app {

// One transaction as the lists search and show it: the texts already composed (in the current language),
// the flags already read from the record.
struct TransactionItem {
    QString date; // the display date as the service sent it
    QString description;
    QString date_line;
    QString amount_text;
    QString category_color;
    QString date_text;
    QString recurrence_text;
    QString badge_text;
    std::int64_t id = 0;
    std::int32_t recurrence_index = 0;
    bool is_income = false;
    bool is_paid = false;
    bool is_one_time = false;
    bool is_savings = false;
    bool has_receipt = false;
    bool is_direct_debit = false;

    bool operator==(const TransactionItem&) const = default;
};

// The texts come from the display date (displayDate, else date); the badge from the effective cost type.
TransactionItem build_transaction_item(const TransactionDto& record);

// The row every transaction and payment list of the window shows. The id stays whole (64 bits).
TransactionRowData build_transaction_row(const TransactionItem& item);
TransactionRowData build_transaction_row(const TransactionDto& record);

// A row's colour: the category's own when it is a "#rrggbb" colour, else green for income, red for costs.
QColor row_color(const QString& category_color, bool is_income);

// The accent of a row, picked by the id so that the same entry keeps its colour from one load to the next.
QColor palette_color_of_id(std::int64_t id);

} // namespace tellura::app
