#pragma once

#include "app/viewmodels/transaction_row.hpp"
#include "app/window/rows.hpp"
#include "core/records/transaction.hpp"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace tellura::app {

// The costs and income pages show their entries in three list modes.
enum ListMode : int {
    kRecurringMode = 0, // active recurring entries
    kOneTimeMode = 1,   // active one-time entries
    kArchivedMode = 2,  // archived entries, recurring or not
};

// One list mode's entries, with the count and total that the page shows whatever is searched. Each item's row
// and search key (its normalised description) are made with it, once, so that a search, a page or a tab only
// picks rows.
struct TransactionGroup {
    QList<TransactionItem> items;
    QList<TransactionRowData> rows;
    QStringList search_keys;
    QString total_text;
    int count = 0;
};

// The groups of list modes 0, 1 and 2, in that order.
using TransactionGroups = std::array<TransactionGroup, 3>;

// The records of one page (income, or every other kind) split into the three modes: recurring by start date
// ascending, one-time and archived by display date descending; ties keep the service's order.
TransactionGroups group_transactions(const std::vector<TransactionDto>& records, bool is_income_page);

// Items in the records' order; the total is summed in that order (then rounded once, when written).
TransactionGroup build_transaction_group(const std::vector<TransactionDto>& records);

// Accents folded (À..å → a, Ç ç → c, È..ë → e, Ì..ï → i, Ñ ñ → n, Ò..ö → o, Ù..ü → u), then lower case.
// Not trimmed: a blank is a search too.
QString normalize_search_text(const QString& text);

// The items whose normalised description holds the normalised search text; all of them for an empty one.
QList<TransactionItem> build_transaction_rows(const QList<TransactionItem>& items,
                                              const QString& normalized_search);

QList<TransactionRowData> transaction_rows_to_model(const QList<TransactionItem>& items);

// Rows per page of a page-size choice: 5, 10, 25, or no limit for any other index.
std::optional<int> page_size_of_index(int page_size_index);

// What a page's list controls ask for.
struct ListControls {
    int list_mode = 0;
    QString search_text;
    int page_size_index = 1;
    int page_number = 1;
};

// Where the list of the current mode is cut, and what the pagination bar shows.
struct ListPaging {
    int page_count = 1;
    int page_number = 1; // always within 1..page_count
    bool show_pagination = false;
    qsizetype skip = 0;
    std::optional<qsizetype> keep; // none: nothing is cut

    bool operator==(const ListPaging&) const = default;
};

// The page shown for a stored page number: 1..page_count (page 1 when there are no pages).
int clamp_page_number(int page_number, int page_count);

// Only the one-time and archived modes are paged, and only while nothing is searched; the bar shows from six
// matching entries on, also at the unlimited size, so the size can be chosen again.
ListPaging page_list(int list_mode, qsizetype matching, std::optional<int> page_size, bool searching,
                     int stored_page_number);

// The rows of the three modes and the paging. The current mode is cut to its page; the other paged mode to
// its first page, which is what a tab switch shows.
struct ListRows {
    std::array<QList<TransactionRowData>, 3> rows;
    ListPaging paging;
};

ListRows build_list_rows(const TransactionGroups& groups, const ListControls& controls);

} // namespace tellura::app
