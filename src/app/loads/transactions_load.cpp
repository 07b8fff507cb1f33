/*
 * Keeps the costs page and the income page in step with the transaction cache. A load replaces the
 * cache and rebuilds both pages; a search, a tab or a page change enters at the rebuild step and
 * sends no request. Each rebuild takes the grouped entries, regrouping only if they are out of
 * date, then picks the rows that the page's list controls ask for.
 */
#include "app/loads/transactions_load.hpp"

#include "app/state/transaction_cache.hpp"
#include "app/viewmodels/transaction_lists.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/text/language.hpp"

#include <array>
#include <cstdint>
#include <spdlog/spdlog.h>

namespace tellura::app {

namespace {

using TransactionsResult = Result<std::vector<TransactionDto>, api::ApiErrorKind>;

// The three groups of each page, kept between rebuilds: grouping sorts the entries and composes every row,
// while a search keystroke, a tab or a page only picks rows. Made again once the cache has been replaced or
// the language has changed (the rows carry translated texts). UI thread only.
struct PageGroups {
    // A fresh entry is out of date whatever the cache's revision is, because the language -1
    // matches no current language.
    std::uint64_t revision = 0;
    std::int32_t language = -1; // none yet
    TransactionGroups groups;
};

std::array<PageGroups, 2>& page_groups()
{
    static std::array<PageGroups, 2> pages;
    return pages;
}

// The reference points into the static array: a later regrouping of the same page or
// forget_transaction_groups() changes what it refers to, so use it at once and don't keep it.
const TransactionGroups& current_groups(bool is_income_page)
{
    PageGroups& page = page_groups()[is_income_page ? 1 : 0];
    const std::uint64_t revision = transaction_cache().revision();
    const std::int32_t language = current_language();
    // Either difference is enough to regroup. Going from page 2 to page 3 of a list changes
    // neither, so the sorted groups are reused.
    if (page.revision != revision || page.language != language) {
        page.groups = group_transactions(transaction_cache().get(), is_income_page);
        page.revision = revision;
        page.language = language;
    }
    return page.groups;
}

ListControls controls_of(const TransactionListState& list)
{
    return {list.list_mode(), list.search_text(), list.page_size_index(), list.page_number()};
}

void write_totals(TransactionListState& list, const TransactionGroups& groups)
{
    list.set_count_mode0(groups[0].count);
    list.set_count_mode1(groups[1].count);
    list.set_count_mode2(groups[2].count);
    list.set_total_mode0_text(groups[0].total_text);
    list.set_total_mode1_text(groups[1].total_text);
    list.set_total_mode2_text(groups[2].total_text);
}

void write_rows(TransactionListState& list, ListRows rows)
{
    list.set_rows(std::move(rows.rows[0]));
    list.set_rows_mode1(std::move(rows.rows[1]));
    list.set_rows_mode2(std::move(rows.rows[2]));
    list.set_page_count(rows.paging.page_count);
    // The page number was also an input, read by controls_of; writing it back replaces a number
    // that the new rows no longer reach.
    list.set_page_number(rows.paging.page_number);
    list.set_show_pagination(rows.paging.show_pagination);
}

} // namespace

void start_transactions_load(const LoadContext& context, MainWindow& window)
{
    window.transactions()->set_transactions_loading(true);
    const LoadGeneration::Ticket ticket = window.transactions()->transactions_generation.begin();
    context.run(window, [ticket](const RequestScope& scope) {
        auto result = api::list_all_transactions(scope.client());
        if (!result)
            spdlog::info("transactions not loaded: {}", result.error().log_text());
        // A failure is posted as well, since the loading flag has to be cleared on the UI thread
        // whatever the answer was.
        scope.window.post([result = std::move(result), ticket](MainWindow& alive) {
            alive.transactions()->transactions_generation.finish(
                ticket, [&] { alive.transactions()->set_transactions_loading(false); },
                [&] { apply_transactions(alive, result); });
        });
    });
}

void apply_transactions(MainWindow& window, const TransactionsResult& result)
{
    window.transactions()->set_transactions_loading(false);
    if (!result)
        return;
    // The cache must be replaced before the rebuilds: they read from it, and its new revision is
    // what makes current_groups regroup.
    transaction_cache().set(result.value());
    build_transaction_list_view(window, false);
    build_transaction_list_view(window, true);
}

void build_transaction_list_view(MainWindow& window, bool is_income_page)
{
    TransactionListState& list = *window.transactions()->list(is_income_page);
    const TransactionGroups& groups = current_groups(is_income_page);
    write_totals(list, groups);
    write_rows(list, build_list_rows(groups, controls_of(list)));
}

void retranslate_transaction_lists(MainWindow& window)
{
    for (const bool income : {false, true}) {
        const std::int32_t built_in = page_groups()[income ? 1 : 0].language;
        // A page still at -1 has no composed rows to translate, so it is left for its first build.
        if (built_in != -1 && built_in != current_language())
            build_transaction_list_view(window, income);
    }
}

void forget_transaction_groups()
{
    // Also puts the language back to -1, so the next build regroups even when the cache's revision
    // has not moved.
    page_groups() = {};
}

void install_refresh_transaction_list(MainWindow& window)
{
    // The handler holds the window by reference and must not be called once the window is gone.
    window.on_refresh_transaction_list(
        [&window](bool is_income_page) { build_transaction_list_view(window, is_income_page); });
}

} // namespace tellura::app
