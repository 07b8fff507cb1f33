#pragma once

#include <cstdint>

namespace tellura::app {

class AccountState;

// The account page's line "{} kosten · {} inkomsten" in the current language. The numbers stay with it, so
// that a language change composes the line again: the account page loads nothing that would.
void show_account_counts(AccountState& account, std::int64_t costs, std::int64_t income);
// Composes the line anew in the current language; nothing while no counts are known.
void retranslate_account_counts(AccountState& account);
// Forgets the counts (sign-out); the line itself is reset with the other properties.
void forget_account_counts(AccountState& account);

} // namespace tellura::app
