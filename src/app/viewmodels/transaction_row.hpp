#pragma once

#include "app/window/rows.hpp"
#include "core/records/transaction.hpp"

#include <QColor>
#include <QList>
#include <cstdint>
#include <vector>

namespace tellura::app {

// One row of any transaction or payment list, from the record as the service sent it. The texts that are
// translated ("Geen omschrijving", the badges) take the current language, so build rows on the UI thread
// when the language is about to be read back from them.
TransactionRowData build_transaction_row(const TransactionDto& record);

// One row per record, in the records' order.
QList<TransactionRowData> build_transaction_rows_of(const std::vector<TransactionDto>& records);

// The bar colour of a row: the category's colour when it is a valid "#rrggbb", else the colour of its kind.
QColor transaction_row_color(const TransactionDto& record);

// The avatar colour of a row, fixed by its id so that an entry keeps its colour across reloads.
QColor transaction_palette_color(std::int64_t id);

} // namespace tellura::app
