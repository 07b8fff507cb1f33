/*
 * Runs one expense through the service's create, update and delete calls, in that order, using the
 * id that the create call returned. The first failing call ends the run with one line on standard
 * error and status 1; the success line appears only after all three have passed.
 */
#include "app/selftest/console.hpp"
#include "app/selftest/main_client.hpp"
#include "app/selftest/modes.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/format/dates.hpp"
#include "core/format/decimal.hpp"

#include <nlohmann/json.hpp>

namespace tellura::selftest {

// Creates, changes and deletes one tiny expense. The "ZZZ-SELFTEST" description sorts it last and names it,
// should a later step fail and leave it on the service.
int run_crud_selftest()
{
    auto opened = open_main_client();
    if (!opened) {
        return creation_failure(opened.error());
    }
    // This reference borrows from the shared pointer inside `opened`, which therefore has to stay
    // in scope until the last call.
    api::ApiClient& client = *opened.value();
    // Read once, so that both bodies carry the same date even when the run crosses midnight.
    const std::string today = today_iso();
    const nlohmann::json create_body = {{"type", "expense"},
                                        {"description", "ZZZ-SELFTEST (auto, verwijderd)"},
                                        {"amount", 0.01},
                                        {"date", today},
                                        {"recurrenceInterval", "none"}};
    const nlohmann::json update_body = {
        {"description", "ZZZ-SELFTEST (gewijzigd)"}, {"amount", 0.02}, {"date", today}};

    auto failed = [](const api::ApiErrorKind& error) {
        print_error_line("SELFTEST-CRUD FAIL: " + error.display_text());
        return 1;
    };
    auto created = api::create_transaction(client, create_body);
    if (!created) {
        return failed(created.error());
    }
    const std::int64_t id = created.value();
    // A failure here returns before the delete, so the expense stays behind under its first
    // description.
    if (auto updated = api::update_transaction(client, id, update_body); !updated) {
        return failed(updated.error());
    }
    if (auto deleted = api::delete_transaction(client, id); !deleted) {
        return failed(deleted.error());
    }
    print_line("SELFTEST-CRUD OK: tx #" + integer_text(id) + " aangemaakt + bewerkt + verwijderd");
    return 0;
}

} // namespace tellura::selftest
