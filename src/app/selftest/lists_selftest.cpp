#include "app/selftest/console.hpp"
#include "app/selftest/diagnostic_text.hpp"
#include "app/selftest/main_client.hpp"
#include "app/selftest/modes.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/format/decimal.hpp"

namespace tellura::selftest {

// Fetches every transaction, archived ones included. The per-kind group lines (recurring, one-time,
// archived with their totals) follow once the costs and income pages' grouping exists.
int run_lists_selftest()
{
    auto opened = open_main_client();
    if (!opened) {
        return creation_failure(opened.error());
    }
    auto all = api::list_all_transactions(*opened.value());
    if (!all) {
        print_error_line("SELFTEST-LISTS FAIL: " + all.error().display_text() +
                         " | detail: " + api_error_form(all.error()));
        return 1;
    }
    print_line("SELFTEST-LISTS OK: " + integer_text(static_cast<std::int64_t>(all.value().size())) +
               " transacties totaal");
    return 0;
}

} // namespace tellura::selftest
