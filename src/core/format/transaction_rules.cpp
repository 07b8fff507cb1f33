/*
 * Derives what the app needs to know about a transaction from fields that may be absent: income or
 * expense, recurring or not, cost type, and the dates it is listed and ordered by. Two private key
 * functions choose the date, and both the public key getters and the sorts use them, so a shown
 * key and the sort order cannot disagree.
 */
#include "core/format/transaction_rules.hpp"

#include "core/format/recurrence.hpp"

#include <algorithm>

namespace tellura {

namespace {

// Views into the record, so sorting never copies a key.
std::string_view display_key_view(const TransactionDto& record)
{
    // An empty display date counts as missing here and falls back to the date, unlike an empty
    // start date below.
    if (record.display_date && !record.display_date->empty()) {
        return *record.display_date;
    }
    return record.date ? std::string_view(*record.date) : std::string_view();
}

std::string_view start_key_view(const TransactionDto& record)
{
    if (record.start_date) {
        return *record.start_date;
    }
    return record.date ? std::string_view(*record.date) : std::string_view();
}

char ascii_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool is_income(std::string_view type)
{
    constexpr std::string_view income = "income";
    // The size test comes first because std::equal reads as many characters of "income" as `type`
    // has.
    return type.size() == income.size() && std::equal(type.begin(), type.end(), income.begin(),
                                                      [](char a, char b) { return ascii_lower(a) == b; });
}

bool is_recurring(const TransactionDto& record)
{
    return is_recurring_code(record.recurrence_interval);
}

std::string effective_cost_type(const TransactionDto& record)
{
    if (record.cost_type && !record.cost_type->empty()) {
        return *record.cost_type;
    }
    return record.is_incasso == 1 ? "incasso" : "normaal";
}

std::string display_date_key(const TransactionDto& record)
{
    return std::string(display_key_view(record));
}

std::string start_date_key(const TransactionDto& record)
{
    return std::string(start_key_view(record));
}

void sort_by_start_date(std::vector<TransactionDto>& records)
{
    // Records without any date have an empty key and come first.
    std::stable_sort(records.begin(), records.end(), [](const TransactionDto& a, const TransactionDto& b) {
        return start_key_view(a) < start_key_view(b);
    });
}

void sort_by_display_date(std::vector<TransactionDto>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const TransactionDto& a, const TransactionDto& b) {
        return display_key_view(a) < display_key_view(b);
    });
}

void sort_by_display_date_descending(std::vector<TransactionDto>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const TransactionDto& a, const TransactionDto& b) {
        // Swapping the operands, rather than reversing an ascending result, keeps entries with
        // equal keys in their incoming order.
        return display_key_view(b) < display_key_view(a);
    });
}

} // namespace tellura
