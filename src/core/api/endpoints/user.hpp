#pragma once

#include "core/api/api_client.hpp"
#include "core/records/user.hpp"

namespace tellura::api {

// The signed-in user's details (name, avatar, budget period start day, counts).
Result<UserDetails, ApiErrorKind> get_user_details(ApiClient& client);

} // namespace tellura::api
