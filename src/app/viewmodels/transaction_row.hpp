#pragma once

#include "app/window/rows.hpp"
#include "core/records/transaction.hpp"

#include <QColor>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace tellura::app {

// One transaction as the lists search and show it: the texts already composed (translated ones in the
// current language), the flags already read from the record. Every row is made from one of these.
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
// The translated texts ("Geen omschrijving", the badges) take the current language, so build items on the UI
// thread when the language is about to be read back from them.
TransactionItem build_transaction_item(const TransactionDto& record);

// One row of any transaction or payment list. The id stays whole (64 bits).
TransactionRowData build_transaction_row(const TransactionItem& item);
TransactionRowData build_transaction_row(const TransactionDto& record);

// One row per record, in the records' order.
QList<TransactionRowData> build_transaction_rows_of(const std::vector<TransactionDto>& records);

// The bar colour of a row: the category's colour when it is a valid "#rrggbb", else the colour of its kind.
QColor transaction_row_color(const TransactionDto& record);

// The avatar colour of a row, fixed by its id so that an entry keeps its colour across reloads.
QColor transaction_palette_color(std::int64_t id);

} // namespace tellura::app
