/*
 * Fetches the user record with one authenticated GET and decodes the JSON.
 */
#include "core/api/endpoints/user.hpp"

namespace tellura::api {

Result<UserDetails, ApiErrorKind> get_user_details(SessionClient client)
{
    return client.get_json<UserDetails>("/api/userDetails");
}

} // namespace tellura::api
