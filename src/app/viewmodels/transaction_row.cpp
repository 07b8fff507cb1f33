/*
 * Turns a transaction record into what a list shows, in two steps. build_transaction_item reads
 * the record and composes the texts and flags; build_transaction_row copies these and adds the two
 * colours. The overload for a record and the one for a whole list take the same two steps, so an
 * entry looks the same whichever way its row was made.
 */
#include "app/viewmodels/transaction_row.hpp"

#include "core/format/color.hpp"
#include "core/format/dates.hpp"
#include "core/format/money.hpp"
#include "core/format/recurrence.hpp"
#include "core/format/transaction_rules.hpp"
#include "core/text/text_table.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tellura::app {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

std::optional<std::string_view> view_of(const std::optional<std::string>& text)
{
    // The view borrows the caller's string and must not outlive it; here it is used up within the
    // call that takes it.
    if (!text)
        return std::nullopt;
    return std::string_view(*text);
}

// The badge names the cost types that change how an entry is paid; ordinary costs carry none.
std::string badge_of(std::string_view cost_type)
{
    if (cost_type == "incasso")
        return tr("Incasso");
    if (cost_type == "sparen")
        return tr("Sparen");
    return {};
}

QColor row_color(std::string_view category_color, bool income)
{
    // A colour that does not parse falls back to green for income and red for everything else.
    if (const auto parsed = parse_hex_color(category_color))
        return QColor(parsed->r, parsed->g, parsed->b, parsed->a);
    return income ? QColor(0x10, 0xb9, 0x81) : QColor(0xff, 0x57, 0x57);
}

} // namespace

QColor transaction_row_color(const TransactionDto& record)
{
    // The temporary string from value_or lives until the end of this statement, long enough for
    // the view that row_color takes.
    return row_color(record.category_color.value_or(std::string()), is_income(record.type));
}

QColor transaction_palette_color(std::int64_t id)
{
    // The third colour is the first at an alpha of 179, so the two differ only in opacity.
    // Changing the order or the number of colours would recolour existing entries.
    static const std::array<QColor, 5> palette{
        QColor(0x00, 0xb2, 0xb8), QColor(0xff, 0xc7, 0x00), QColor(0x00, 0xb2, 0xb8, 179),
        QColor(0x10, 0xb9, 0x81), QColor(0xff, 0x57, 0x57),
    };
    // The remainder of a negative id is negative in C++; shifting it up keeps every id on the palette.
    std::int64_t slot = id % 5;
    // For id -7 the remainder is -2, which becomes slot 3; id 7 gives slot 2 directly.
    if (slot < 0)
        slot += 5;
    return palette[std::size_t(slot)];
}

TransactionItem build_transaction_item(const TransactionDto& record)
{
    // Worked out once, so the badge and the savings and direct debit flags below cannot disagree.
    const std::string cost_type = effective_cost_type(record);
    const std::string date = display_date_key(record);
    const std::string date_text = format_dmy_date(date);
    const std::string badge = badge_of(cost_type);

    TransactionItem item;
    item.date = qs(date);
    // A missing description and an empty one both get the placeholder.
    item.description = record.description && !record.description->empty() ? qs(*record.description)
                                                                          : qs(tr("Geen omschrijving"));
    // The separator is added only with a badge, so that a plain date has no dangling dot.
    item.date_line = badge.empty() ? qs(date_text) : qs(date_text + "  ·  " + badge);
    item.amount_text = qs(format_amount(record.amount));
    item.category_color = qs(record.category_color.value_or(std::string()));
    item.date_text = qs(date_text);
    item.recurrence_text = qs(recurrence_label_of_code(view_of(record.recurrence_interval)));
    item.badge_text = qs(badge);
    item.id = record.id;
    item.recurrence_index = recurrence_index_of_code(view_of(record.recurrence_interval));
    item.is_income = is_income(record.type);
    // Only the value 1 counts as paid.
    item.is_paid = record.paid == 1;
    item.is_one_time = !is_recurring(record);
    item.is_savings = cost_type == "sparen";
    item.has_receipt = record.receipt_path && !record.receipt_path->empty();
    item.is_direct_debit = cost_type == "incasso";
    return item;
}

TransactionRowData build_transaction_row(const TransactionItem& item)
{
    TransactionRowData row;
    row.amount_text = item.amount_text;
    row.badge_text = item.badge_text;
    row.date = item.date;
    row.date_text = item.date_text;
    row.recurrence_text = item.recurrence_text;
    row.date_line = item.date_line;
    row.description = item.description;
    // The item carries the category colour as text, so it is parsed here, and the income flag
    // picks the fallback.
    row.color = row_color(item.category_color.toStdString(), item.is_income);
    row.id = item.id;
    row.recurrence_index = item.recurrence_index;
    row.palette_color = transaction_palette_color(item.id);
    row.is_savings = item.is_savings;
    row.has_receipt = item.has_receipt;
    row.is_direct_debit = item.is_direct_debit;
    row.is_paid = item.is_paid;
    row.is_income = item.is_income;
    row.is_one_time = item.is_one_time;
    return row;
}

TransactionRowData build_transaction_row(const TransactionDto& record)
{
    return build_transaction_row(build_transaction_item(record));
}

QList<TransactionRowData> build_transaction_rows_of(const std::vector<TransactionDto>& records)
{
    QList<TransactionRowData> rows;
    rows.reserve(qsizetype(records.size()));
    for (const TransactionDto& record : records)
        rows.append(build_transaction_row(record));
    return rows;
}

} // namespace tellura::app
