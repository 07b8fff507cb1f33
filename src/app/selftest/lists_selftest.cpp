/*
 * Fetches the full transaction list once and prints its size, followed by a line of group counts
 * and totals for costs and one for income. Both lines come from the same records through
 * app::group_transactions, so they describe one state of the service.
 */
#include "app/selftest/console.hpp"
#include "app/selftest/diagnostic_text.hpp"
#include "app/selftest/main_client.hpp"
#include "app/selftest/modes.hpp"
#include "app/viewmodels/transaction_lists.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/format/decimal.hpp"

#include <string>

namespace tellura::selftest {
namespace {

// "herhalend 3 (tot € 1.250,00), eenmalig …": the three groups exactly as the page counts and totals them.
std::string groups_text(const app::TransactionGroups& groups)
{
    // Paired with the groups by index, so the order must match that of TransactionGroups. The loop
    // runs to groups.size(), so a further group needs a further name here or the read goes past
    // the array.
    static constexpr const char* kNames[] = {"herhalend ", "eenmalig ", "gearchiveerd "};
    std::string text;
    for (std::size_t mode = 0; mode < groups.size(); ++mode) {
        text += (mode == 0 ? "" : ", ");
        text += kNames[mode] + integer_text(groups[mode].count) + " (tot " +
                groups[mode].total_text.toStdString() + ")";
    }
    return text;
}

} // namespace

// Fetches every transaction and groups it as the costs and income pages do.
int run_lists_selftest()
{
    auto opened = open_main_client();
    if (!opened) {
        return creation_failure(opened.error());
    }
    auto all = api::list_all_transactions(*opened.value());
    if (!all) {
        // The same error in two forms: the display text, then the fixed form that names its kind.
        print_error_line("SELFTEST-LISTS FAIL: " + all.error().display_text() +
                         " | detail: " + api_error_form(all.error()));
        return 1;
    }
    const auto& records = all.value();
    print_line("SELFTEST-LISTS OK: " + integer_text(static_cast<std::int64_t>(records.size())) +
               " transacties totaal");
    // The flag picks the side: false groups the costs, true the income.
    print_line("  KOSTEN   → " + groups_text(app::group_transactions(records, false)));
    print_line("  INKOMSTEN → " + groups_text(app::group_transactions(records, true)));
    return 0;
}

} // namespace tellura::selftest
