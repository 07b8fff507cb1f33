#pragma once

#include "core/records/transaction.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tellura {

// "income" in any ASCII case is income; everything else, the empty text included, is an expense.
bool is_income(std::string_view type);

// A missing interval, "none", "geen" and "" are one-time; any other text recurs, even one we cannot name.
bool is_recurring(const TransactionDto& record);

// "normaal", "incasso" or "sparen"; older records only carry the direct-debit flag. An unknown cost type
// is passed on as it is (and gets no badge).
std::string effective_cost_type(const TransactionDto& record);

// The date a list shows for this occurrence of the entry.
std::string display_date_key(const TransactionDto& record);
// The date recurring entries are ordered by; an empty start date is still the start date.
std::string start_date_key(const TransactionDto& record);

// Stable sorts on the keys above as byte strings: entries with equal keys keep the service's order.
void sort_by_start_date(std::vector<TransactionDto>& records);
void sort_by_display_date(std::vector<TransactionDto>& records);
void sort_by_display_date_descending(std::vector<TransactionDto>& records);

} // namespace tellura
