#include "app/viewmodels/transaction_row.hpp"

#include "core/format/color.hpp"
#include "core/format/dates.hpp"
#include "core/format/money.hpp"
#include "core/format/recurrence.hpp"
#include "core/format/transaction_rules.hpp"
#include "core/text/text_table.hpp"

#include <array>
#include <string>

namespace tellura::app {

namespace {

QString text_of(const std::string& text)
{
    return QString::fromStdString(text);
}

QString text_of(const std::optional<std::string>& text)
{
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

TransactionItem build_transaction_item(const TransactionDto& record)
{
    const std::string display_date = display_date_key(record);
    const std::string cost_type = effective_cost_type(record);

    TransactionItem item;
    item.date = text_of(display_date);
    item.description = record.description && !record.description->empty() ? text_of(*record.description)
                                                                          : text_of(tr("Geen omschrijving"));
    item.amount_text = text_of(format_amount(record.amount));
    item.category_color = text_of(record.category_color);
    item.date_text = text_of(format_dmy_date(display_date));
    item.recurrence_text = text_of(recurrence_label_of_code(record.recurrence_interval));
    if (cost_type == "incasso")
        item.badge_text = text_of(tr("Incasso"));
    else if (cost_type == "sparen")
        item.badge_text = text_of(tr("Sparen"));
    item.date_line = item.badge_text.isEmpty() ? item.date_text
                                               : item.date_text + QStringLiteral("  ·  ") + item.badge_text;
    item.id = record.id;
    item.recurrence_index = recurrence_index_of_code(record.recurrence_interval);
    item.is_income = is_income(record.type);
    item.is_paid = record.paid == 1;
    item.is_one_time = !is_recurring(record);
    item.is_savings = cost_type == "sparen";
    item.has_receipt = record.receipt_path && !record.receipt_path->empty();
    item.is_direct_debit = cost_type == "incasso";
    return item;
}

QColor row_color(const QString& category_color, bool is_income)
{
    if (const auto parsed = parse_hex_color(category_color.toStdString()))
        return QColor(parsed->r, parsed->g, parsed->b);
    return is_income ? QColor(0x10, 0xb9, 0x81) : QColor(0xff, 0x57, 0x57);
}

QColor palette_color_of_id(std::int64_t id)
{
    static const std::array<QColor, 5> palette{
        QColor(0x00, 0xb2, 0xb8), QColor(0xff, 0xc7, 0x00), QColor(0x00, 0xb2, 0xb8, 179),
        QColor(0x10, 0xb9, 0x81), QColor(0xff, 0x57, 0x57),
    };
    // The remainder of a negative id is negative in C++; the palette wants the non-negative one.
    const std::int64_t remainder = ((id % 5) + 5) % 5;
    return palette[std::size_t(remainder)];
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
    row.color = row_color(item.category_color, item.is_income);
    row.id = item.id;
    row.recurrence_index = item.recurrence_index;
    row.palette_color = palette_color_of_id(item.id);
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

} // namespace tellura::app
