/*
 * Turns each user action on a list into a changed control followed by one rebuild request, with
 * every path ending in show_page().
 */
#include "app/window/transaction_list_state.hpp"

#include "app/viewmodels/transaction_lists.hpp"

namespace tellura::app {

TransactionListState::TransactionListState(bool is_income, QObject* parent)
    : QObject(parent)
    , is_income_(is_income)
{
}

void TransactionListState::select_list_mode(int mode)
{
    set_list_mode(mode);
    rebuild_from_first_page();
}

void TransactionListState::search(const QString& text)
{
    set_search_text(text);
    rebuild_from_first_page();
}

void TransactionListState::choose_page_size(int index)
{
    set_page_size_index(index);
    rebuild_from_first_page();
}

void TransactionListState::show_previous_page()
{
    // On page 1 this asks for page 0 and relies on the clamp in show_page().
    show_page(page_number() - 1);
}

void TransactionListState::show_next_page()
{
    show_page(page_number() + 1);
}

void TransactionListState::rebuild_from_first_page()
{
    show_page(1);
}

// Within the pages the last rebuild counted; the rebuild clamps again against the pages it counts now.
void TransactionListState::show_page(int number)
{
    // The number is stored before the request, so a rebuild that starts at once already finds the
    // new page.
    set_page_number(clamp_page_number(number, page_count()));
    request_rebuild();
}

} // namespace tellura::app
