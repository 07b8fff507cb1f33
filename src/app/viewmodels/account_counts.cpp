/*
 * Keeps the two numbers in the account state and composes the line from there, so new counts and a
 * language change share one path. Once the counts are forgotten, composing returns early and
 * leaves the shown text as it is.
 */
#include "app/viewmodels/account_counts.hpp"

#include "app/window/account_state.hpp"
#include "core/format/decimal.hpp"
#include "core/text/text_table.hpp"

namespace tellura::app {

void show_account_counts(AccountState& account, std::int64_t costs, std::int64_t income)
{
    account.counts = AccountState::Counts{costs, income};
    retranslate_account_counts(account);
}

void retranslate_account_counts(AccountState& account)
{
    if (!account.counts)
        return;
    account.set_account_counts_text(
        QString::fromStdString(tr_format2("{} kosten · {} inkomsten", integer_text(account.counts->costs),
                                          integer_text(account.counts->income))));
}

void forget_account_counts(AccountState& account)
{
    account.counts.reset();
}

} // namespace tellura::app
