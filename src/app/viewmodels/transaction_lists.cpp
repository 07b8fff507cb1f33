/*
 * Sorts a page's records into three groups whose rows and search keys are made once, then answers
 * every search, page or tab by picking from those rows. group_transactions does the costly part;
 * build_list_rows only reads its result, so it can run again for each change of the controls.
 * Matching works because the keys and the typed text both pass through normalize_search_text. The
 * position of a group in the array is its list mode, from the split through to the finished rows.
 */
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
    // Only an overflow of two finite numbers is capped, and the capped sum stays finite, so a
    // later negative amount can still lower it. An amount that is already infinite passes through.
    if (std::isinf(result) && std::isfinite(sum) && std::isfinite(amount))
        return result > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    return result;
}

int count_of(qsizetype size)
{
    // The cap comes before the cast, since a larger size would not fit an int.
    return int(std::min<qsizetype>(size, std::numeric_limits<int>::max()));
}

char16_t folded(char16_t c)
{
    // Latin-1 letters with a grave, acute, circumflex, tilde, diaeresis or ring; Æ, Ø, ß, Ý and the like
    // stay.
    if ((c >= u'À' && c <= u'Å') || (c >= u'à' && c <= u'å'))
        return u'a';
    // Both cases fold to the small letter, which is harmless because normalize_search_text lowers
    // the rest afterwards.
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

// items, rows and search_keys grow together, so one index means the same record in all three;
// matching_rows depends on that.
TransactionGroup build_transaction_group(const std::vector<TransactionDto>& records)
{
    TransactionGroup group;
    double total = 0;
    group.items.reserve(qsizetype(records.size()));
    group.rows.reserve(qsizetype(records.size()));
    group.search_keys.reserve(qsizetype(records.size()));
    for (const TransactionDto& record : records) {
        total = saturating_add(total, record.amount);
        group.items.append(build_transaction_item(record));
        group.rows.append(build_transaction_row(group.items.last()));
        // The key comes from the item, not the record, so the placeholder for a missing
        // description can be found by searching too.
        group.search_keys.append(normalize_search_text(group.items.last().description));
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
        // Archived is tested first, so an archived recurring entry lands in the archived group
        // alone.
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
    // The order must stay that of the ListMode values, because build_list_rows indexes the groups
    // by mode.
    return {build_transaction_group(recurring), build_transaction_group(one_time),
            build_transaction_group(archived)};
}

QString normalize_search_text(const QString& text)
{
    QString folded_text = text;
    // This works on single UTF-16 units: "Één" becomes "een", but an accent stored as a separate
    // combining mark is kept.
    for (QChar& c : folded_text)
        c = QChar(folded(c.unicode()));
    return folded_text.toLower();
}

QList<TransactionItem> build_transaction_rows(const QList<TransactionItem>& items,
                                              const QString& normalized_search)
{
    // The search text must already be normalised: a raw "É" would find nothing, as the
    // descriptions it is compared with hold "e".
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

int clamp_page_number(int page_number, int page_count)
{
    // The inner max keeps the upper bound from dropping below 1, which std::clamp does not allow.
    return std::clamp(page_number, 1, std::max(1, page_count));
}

ListPaging page_list(int list_mode, qsizetype matching, std::optional<int> page_size, bool searching,
                     int stored_page_number)
{
    ListPaging paging;
    const bool paged_mode = list_mode == kOneTimeMode || list_mode == kArchivedMode;
    const bool cut = paged_mode && page_size && !searching;
    if (cut) {
        // Rounds up: 11 matches at 5 a page give (11 + 4) / 5 = 3 pages. No matches give 0, which
        // the next line raises to 1.
        const qsizetype pages = (matching + *page_size - 1) / *page_size;
        paging.page_count = std::max(1, count_of(pages));
    }
    // A stored page beyond the end falls back to the last one, so 4 becomes 3 when the list has
    // shrunk to 3 pages. An uncut list has one page, so its number is always 1.
    paging.page_number = clamp_page_number(stored_page_number, paging.page_count);
    if (cut) {
        paging.skip = qsizetype(paging.page_number - 1) * *page_size;
        paging.keep = *page_size;
    }
    // This does not depend on the cut: six matches at 10 a page fit on one page and still show the
    // bar.
    paging.show_pagination = paged_mode && !searching && matching >= 6;
    return paging;
}

namespace {

// The group's rows whose description holds the (normalised) search text; all of them, shared, without one.
QList<TransactionRowData> matching_rows(const TransactionGroup& group, const QString& normalized_search)
{
    if (normalized_search.isEmpty())
        return group.rows;
    QList<TransactionRowData> matching;
    for (qsizetype i = 0; i < group.rows.size(); ++i) {
        // value() gives an empty string for a missing key, so such a row would be left out instead
        // of reading past the list.
        if (group.search_keys.value(i).contains(normalized_search))
            matching.append(group.rows[i]);
    }
    return matching;
}

QList<TransactionRowData> cut(const QList<TransactionRowData>& rows, const ListPaging& paging)
{
    if (!paging.keep)
        return rows;
    // mid stops at the end of the list, so page 3 of 11 rows at 5 a page skips 10 and holds one
    // row.
    return rows.mid(std::min(paging.skip, rows.size()), *paging.keep);
}

} // namespace

ListRows build_list_rows(const TransactionGroups& groups, const ListControls& controls)
{
    const QString search = normalize_search_text(controls.search_text);
    const std::optional<int> page_size = page_size_of_index(controls.page_size_index);
    // Every mode outside 0..1 shows the archived list; only modes 1 and 2 themselves are paged.
    const std::size_t shown = controls.list_mode == kRecurringMode ? 0
                              : controls.list_mode == kOneTimeMode ? 1
                                                                   : 2;

    ListRows result;
    for (std::size_t mode = 0; mode < groups.size(); ++mode) {
        const QList<TransactionRowData> matching = matching_rows(groups[mode], search);
        if (mode == shown) {
            // The mode is passed as it was asked for, not as the group shown: a mode of 7 shows
            // the archived rows, but whole and without a pagination bar.
            result.paging = page_list(controls.list_mode, matching.size(), page_size, !search.isEmpty(),
                                      controls.page_number);
            result.rows[mode] = cut(matching, result.paging);
        } else {
            // The recurring group also comes through here when it is not shown, and page_list
            // leaves it whole.
            result.rows[mode] =
                cut(matching, page_list(int(mode), matching.size(), page_size, !search.isEmpty(), 1));
        }
    }
    return result;
}

} // namespace tellura::app
