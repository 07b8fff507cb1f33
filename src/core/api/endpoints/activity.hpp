#pragma once

#include "core/api/session_client.hpp"
#include "core/records/activity.hpp"

#include <vector>

namespace tellura::api {

// The newest 100 entries of the activity feed, in the service's order; empty when it sends none.
Result<std::vector<ActivityItem>, ApiErrorKind> list_activity(SessionClient client);

} // namespace tellura::api
