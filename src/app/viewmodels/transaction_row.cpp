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

} // namespace

QColor transaction_row_color(const TransactionDto& record)
{
    if (record.category_color) {
        if (const auto parsed = parse_hex_color(*record.category_color))
            return QColor(parsed->r, parsed->g, parsed->b, parsed->a);
    }
    return is_income(record.type) ? QColor(0x10, 0xb9, 0x81) : QColor(0xff, 0x57, 0x57);
}

QColor transaction_palette_color(std::int64_t id)
{
    static const std::array<QColor, 5> palette{
        QColor(0x00, 0xb2, 0xb8), QColor(0xff, 0xc7, 0x00), QColor(0x00, 0xb2, 0xb8, 179),
        QColor(0x10, 0xb9, 0x81), QColor(0xff, 0x57, 0x57),
    };
    // The remainder of a negative id is negative in C++; shifting it up keeps every id on the palette.
    std::int64_t slot = id % 5;
    if (slot < 0)
        slot += 5;
    return palette[std::size_t(slot)];
}

TransactionRowData build_transaction_row(const TransactionDto& record)
{
    const std::string cost_type = effective_cost_type(record);
    const std::string date = display_date_key(record);
    const std::string date_text = format_dmy_date(date);
    const std::string badge = badge_of(cost_type);

    TransactionRowData row;
    row.amount_text = qs(format_amount(record.amount));
    row.badge_text = qs(badge);
    row.date = qs(date);
    row.date_text = qs(date_text);
    row.recurrence_text = qs(recurrence_label_of_code(view_of(record.recurrence_interval)));
    row.date_line = badge.empty() ? qs(date_text) : qs(date_text + "  ·  " + badge);
    row.description = record.description && !record.description->empty() ? qs(*record.description)
                                                                         : qs(tr("Geen omschrijving"));
    row.color = transaction_row_color(record);
    row.id = record.id;
    row.recurrence_index = recurrence_index_of_code(view_of(record.recurrence_interval));
    row.palette_color = transaction_palette_color(record.id);
    row.is_savings = cost_type == "sparen";
    row.has_receipt = record.receipt_path && !record.receipt_path->empty();
    row.is_direct_debit = cost_type == "incasso";
    row.is_paid = record.paid == 1;
    row.is_income = is_income(record.type);
    row.is_one_time = !is_recurring(record);
    return row;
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
