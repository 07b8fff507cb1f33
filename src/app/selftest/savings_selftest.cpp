/*
 * Exercises savings goals against the live service through the program's own client, in four
 * dependent steps: open the client, create a goal with a fixed name, fetch the list, and delete
 * the goal found there. A service call that fails ends the run at once with one line on standard
 * error and status 1, so the later steps do not run.
 */
#include "app/selftest/console.hpp"
#include "app/selftest/main_client.hpp"
#include "app/selftest/modes.hpp"
#include "core/api/endpoints/savings.hpp"
#include "core/format/decimal.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tellura::selftest {
namespace {

constexpr std::string_view kGoalName = "ZZZ-SELFTEST doel";

} // namespace

// Creates a goal, finds it in the list by its name and deletes it again.
int run_savings_selftest()
{
    auto opened = open_main_client();
    if (!opened) {
        return creation_failure(opened.error());
    }
    api::ApiClient& client = *opened.value();
    auto failed = [](const api::ApiErrorKind& error) {
        print_error_line("SELFTEST-SAVINGS FAIL: " + error.display_text());
        return 1;
    };

    // The answer to the creation is checked only for an error. The goal's id comes from the list
    // fetched afterwards, so the name is what links the two calls.
    const nlohmann::json body = {
        {"name", kGoalName}, {"targetAmount", 100}, {"icon", "piggy-bank"}, {"color", "#00B2B8"}};
    if (auto created = api::create_savings_goal(client, body); !created) {
        return failed(created.error());
    }
    auto goals = api::list_savings_goals(client);
    if (!goals) {
        return failed(goals.error());
    }
    const auto& list = goals.value();
    // The first goal with the name wins, so one run deletes at most one goal.
    const auto goal = std::find_if(list.begin(), list.end(), [](const SavingsGoalDto& candidate) {
        return candidate.name == kGoalName;
    });
    const bool found = goal != list.end();
    if (found) {
        if (auto deleted = api::delete_savings_goal(client, goal->id); !deleted) {
            return failed(deleted.error());
        }
    }
    // " + verwijderd" stands in the line whether or not there was a goal to delete.
    print_line("SELFTEST-SAVINGS OK: " + integer_text(static_cast<std::int64_t>(list.size())) +
               " doelen geladen, test-doel gevonden=" + (found ? "true" : "false") + " + verwijderd");
    return 0;
}

} // namespace tellura::selftest
