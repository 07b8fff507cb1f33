#include "app/viewmodels/transaction_lists.hpp"

#include "core/format/money.hpp"
#include "core/format/transaction_rules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tellura::app {

namespace {

// Service amounts are summed without overflowing to infinity.
double saturating_add(double sum, double amount)
{
    const double result = sum + amount;
    if (std::isinf(result) && std::isfinite(sum) && std::isfinite(amount))
        return result > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    return result;
}

int count_of(qsizetype size)
{
    return int(std::min<qsizetype>(size, std::numeric_limits<int>::max()));
}

char16_t folded(char16_t c)
{
    // Latin-1 letters with a grave, acute, circumflex, tilde, diaeresis or ring; Æ, Ø, ß, Ý and the like
    // stay.
    if ((c >= u'À' && c <= u'Å') || (c >= u'à' && c <= u'å'))
        return u'a';
    if (c == u'Ç' || c == u'ç')
        return u'c';
    if ((c >= u'È' && c <= u'Ë') || (c >= u'è' && c <= u'ë'))
        return u'e';
    if ((c >= u'Ì' && c <= u'Ï') || (c >= u'ì' && c <= u'ï'))
        return u'i';
    if (c == u'Ñ' || c == u'ñ')
        return u'n';
    if ((c >= u'Ò' && c <= u'Ö') || (c >= u'ò' && c <= u'ö'))
        return u'o';
    if ((c >= u'Ù' && c <= u'Ü') || (c >= u'ù' && c <= u'ü'))
        return u'u';
    return c;
}

} // namespace

TransactionGroup build_transaction_group(const std::vector<TransactionDto>& records)
{
    TransactionGroup group;
    double total = 0;
    group.items.reserve(qsizetype(records.size()));
    for (const TransactionDto& record : records) {
        total = saturating_add(total, record.amount);
        group.items.append(build_transaction_item(record));
    }
    group.total_text = QString::fromStdString(format_amount(total));
    group.count = count_of(qsizetype(records.size()));
    return group;
}

TransactionGroups group_transactions(const std::vector<TransactionDto>& records, bool is_income_page)
{
    std::vector<TransactionDto> recurring;
    std::vector<TransactionDto> one_time;
    std::vector<TransactionDto> archived;
    for (const TransactionDto& record : records) {
        if (is_income(record.type) != is_income_page)
            continue;
        if (record.is_archived == 1)
            archived.push_back(record);
        else if (is_recurring(record))
            recurring.push_back(record);
        else
            one_time.push_back(record);
    }
    sort_by_start_date(recurring);
    sort_by_display_date_descending(one_time);
    sort_by_display_date_descending(archived);
    return {build_transaction_group(recurring), build_transaction_group(one_time),
            build_transaction_group(archived)};
}

QString normalize_search_text(const QString& text)
{
    QString folded_text = text;
    for (QChar& c : folded_text)
        c = QChar(folded(c.unicode()));
    return folded_text.toLower();
}

QList<TransactionItem> build_transaction_rows(const QList<TransactionItem>& items,
                                              const QString& normalized_search)
{
    if (normalized_search.isEmpty())
        return items;
    QList<TransactionItem> matching;
    for (const TransactionItem& item : items) {
        if (normalize_search_text(item.description).contains(normalized_search))
            matching.append(item);
    }
    return matching;
}

QList<TransactionRowData> transaction_rows_to_model(const QList<TransactionItem>& items)
{
    QList<TransactionRowData> rows;
    rows.reserve(items.size());
    for (const TransactionItem& item : items)
        rows.append(build_transaction_row(item));
    return rows;
}

std::optional<int> page_size_of_index(int page_size_index)
{
    switch (page_size_index) {
    case 0:
        return 5;
    case 1:
        return 10;
    case 2:
        return 25;
    default:
        return std::nullopt;
    }
}

ListPaging page_list(int list_mode, qsizetype matching, std::optional<int> page_size, bool searching,
                     int stored_page_number)
{
    ListPaging paging;
    const bool paged_mode = list_mode == kOneTimeMode || list_mode == kArchivedMode;
    const bool cut = paged_mode && page_size && !searching;
    if (cut) {
        const qsizetype pages = (matching + *page_size - 1) / *page_size;
        paging.page_count = std::max(1, count_of(pages));
    }
    paging.page_number = std::clamp(stored_page_number, 1, paging.page_count);
    if (cut) {
        paging.skip = qsizetype(paging.page_number - 1) * *page_size;
        paging.keep = *page_size;
    }
    paging.show_pagination = paged_mode && !searching && matching >= 6;
    return paging;
}

ListRows build_list_rows(const TransactionGroups& groups, const ListControls& controls)
{
    const QString search = normalize_search_text(controls.search_text);
    std::array<QList<TransactionItem>, 3> matching;
    for (std::size_t mode = 0; mode < groups.size(); ++mode)
        matching[mode] = build_transaction_rows(groups[mode].items, search);

    ListRows result;
    const bool paged_mode = controls.list_mode == kOneTimeMode || controls.list_mode == kArchivedMode;
    const qsizetype shown_matching = paged_mode ? matching[std::size_t(controls.list_mode)].size() : 0;
    result.paging =
        page_list(controls.list_mode, shown_matching, page_size_of_index(controls.page_size_index),
                  !search.isEmpty(), controls.page_number);
    if (paged_mode && result.paging.keep) {
        QList<TransactionItem>& items = matching[std::size_t(controls.list_mode)];
        items = items.mid(std::min(result.paging.skip, items.size()), *result.paging.keep);
    }
    for (std::size_t mode = 0; mode < matching.size(); ++mode)
        result.rows[mode] = transaction_rows_to_model(matching[mode]);
    return result;
}

} // namespace tellura::app
