#pragma once

#include "core/api/session_client.hpp"
#include "core/records/user.hpp"

namespace tellura::api {

// The signed-in user's details (name, avatar, budget period start day, counts).
Result<UserDetails, ApiErrorKind> get_user_details(SessionClient client);

} // namespace tellura::api
