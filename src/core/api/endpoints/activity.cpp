/*
 * Reads the activity feed through the session client and moves the entries out of the record that
 * wraps them.
 */
#include "core/api/endpoints/activity.hpp"

namespace tellura::api {

Result<std::vector<ActivityItem>, ApiErrorKind> list_activity(SessionClient client)
{
    auto answer = client.get_json<ActivityResponse>("/api/activity?limit=100");
    if (!answer) {
        return fail(answer.error());
    }
    return std::move(answer.value().activities);
}

} // namespace tellura::api
