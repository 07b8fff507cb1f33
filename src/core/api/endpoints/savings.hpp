#pragma once

#include "core/api/endpoints/request_bodies.hpp"
#include "core/api/session_client.hpp"
#include "core/records/savings.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tellura::api {

// The signed-in user's savings goals. Create, deposit and withdraw answer with the service's confirmation
// text ("Opgeslagen." when it sends none).

// The goals in the service's order; the service's total is decoded (a malformed one fails the call) but
// dropped, since the page adds up its own.
Result<std::vector<SavingsGoalDto>, ApiErrorKind> list_savings_goals(SessionClient client);
Result<std::string, ApiErrorKind> create_savings_goal(SessionClient client, const nlohmann::json& body);
Result<std::string, ApiErrorKind> create_savings_goal(SessionClient client,
                                                      const SavingsGoalCreateRequest& body);
// A refusal of any status, 401 included, is Server with "HTTP {status}".
Status<ApiErrorKind> delete_savings_goal(SessionClient client, std::int64_t id);
Result<std::string, ApiErrorKind> add_funds_to_savings_goal(SessionClient client, std::int64_t id,
                                                            double amount);
Result<std::string, ApiErrorKind> withdraw_from_savings_goal(SessionClient client, std::int64_t id,
                                                             double amount);

} // namespace tellura::api
