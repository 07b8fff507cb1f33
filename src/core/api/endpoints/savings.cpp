/*
 * Maps the savings goal operations onto requests under one base path. Listing unwraps the goals
 * from their response record, deletion reports only a status, and the remaining calls post a JSON
 * body and return the service's message. The two money movements share one body shape and differ
 * only in the path's last part.
 */
#include "core/api/endpoints/savings.hpp"

#include "core/api/endpoints/path_text.hpp"

namespace tellura::api {
namespace {

std::string goal_path(std::int64_t id)
{
    return "/api/savings-goals/" + decimal(id);
}

} // namespace

Result<std::vector<SavingsGoalDto>, ApiErrorKind> list_savings_goals(SessionClient client)
{
    auto goals = client.get_json<SavingsGoalsResponse>("/api/savings-goals");
    if (!goals) {
        return fail(goals.error());
    }
    return std::move(goals.value().goals);
}

Result<std::string, ApiErrorKind> create_savings_goal(SessionClient client, const nlohmann::json& body)
{
    return client.send_json_message("/api/savings-goals", body);
}

Result<std::string, ApiErrorKind> create_savings_goal(SessionClient client,
                                                      const SavingsGoalCreateRequest& body)
{
    // to_json returns nlohmann::json, which selects the overload above, so this does not call
    // itself.
    return create_savings_goal(client, to_json(body));
}

Status<ApiErrorKind> delete_savings_goal(SessionClient client, std::int64_t id)
{
    return client.send_status_only(HttpMethod::Delete, goal_path(id));
}

Result<std::string, ApiErrorKind> add_funds_to_savings_goal(SessionClient client, std::int64_t id,
                                                            double amount)
{
    // The amount goes out with the sign it was given; the path alone sets the direction. Goal 7
    // posts to "/api/savings-goals/7/add-funds".
    return client.send_json_message(goal_path(id) + "/add-funds", savings_amount_request(amount));
}

Result<std::string, ApiErrorKind> withdraw_from_savings_goal(SessionClient client, std::int64_t id,
                                                             double amount)
{
    return client.send_json_message(goal_path(id) + "/withdraw", savings_amount_request(amount));
}

} // namespace tellura::api
