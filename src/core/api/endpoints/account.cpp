/*
 * Builds the request record for each account change, turns it into JSON and sends it through the
 * caller's SessionClient, whose confirmation text or failure is returned unchanged.
 */
#include "core/api/endpoints/account.hpp"

#include "core/api/endpoints/request_bodies.hpp"

namespace tellura::api {

Result<std::string, ApiErrorKind> update_email(SessionClient client, const std::string& email,
                                               const std::string& current_password)
{
    // The record takes the password first, the reverse of this function's parameters.
    return client.send_json_message("/api/updateEmail", to_json(UpdateEmailRequest{current_password, email}));
}

Result<std::string, ApiErrorKind> update_password(SessionClient client, const std::string& old_password,
                                                  const std::string& new_password)
{
    // Here the new password comes before the old one; swapping the two strings would send each as
    // the other.
    return client.send_json_message("/api/updatePassword",
                                    to_json(UpdatePasswordRequest{new_password, old_password}));
}

Result<std::string, ApiErrorKind> set_custom_period(SessionClient client, std::int64_t start_day)
{
    return client.send_json_message("/api/setCustomPeriod", to_json(CustomPeriodRequest{start_day}));
}

} // namespace tellura::api
