/*
 * Turns the request structs and a few loose values into the JSON objects that the endpoint calls
 * send. An absent optional is handled in one of two ways: a category id becomes an explicit null,
 * while a recurrence interval or deadline leaves its key out. Values are copied in unchanged, and
 * the order in which keys are listed has no effect, because nlohmann::json sorts object keys by
 * default.
 */
#include "core/api/endpoints/request_bodies.hpp"

namespace tellura::api {
namespace {

nlohmann::json optional_id(const std::optional<std::int64_t>& id)
{
    // Only absence gives null; an id of 0 is still sent as 0. Both branches are spelled as json
    // because the conditional needs one common type.
    return id ? nlohmann::json(*id) : nlohmann::json(nullptr);
}

} // namespace

nlohmann::json to_json(const TransactionCreateRequest& request)
{
    // nlohmann::json reads a braced list as an object when each element is a pair that starts with
    // a string. An element of another shape would turn the whole body into an array.
    return {{"type", request.type},
            {"description", request.description},
            {"amount", request.amount},
            {"date", request.date},
            {"recurrenceInterval", request.recurrence_interval},
            {"categoryId", optional_id(request.category_id)}};
}

nlohmann::json to_json(const TransactionUpdateRequest& request)
{
    nlohmann::json body = {{"description", request.description},
                           {"amount", request.amount},
                           {"date", request.date},
                           {"categoryId", optional_id(request.category_id)}};
    // Tests whether a value is present, not what it holds, so an empty string that was set is
    // still sent.
    if (request.recurrence_interval) {
        body["recurrenceInterval"] = *request.recurrence_interval;
    }
    return body;
}

nlohmann::json to_json(const SavingsGoalCreateRequest& request)
{
    nlohmann::json body = {{"name", request.name},
                           {"targetAmount", request.target_amount},
                           {"icon", request.icon},
                           {"color", request.color}};
    if (request.deadline) {
        body["deadline"] = *request.deadline;
    }
    return body;
}

nlohmann::json to_json(const UpdateEmailRequest& request)
{
    return {{"currentPassword", request.current_password}, {"email", request.email}};
}

nlohmann::json to_json(const UpdatePasswordRequest& request)
{
    return {{"newPassword", request.new_password}, {"oldPassword", request.old_password}};
}

nlohmann::json to_json(const CustomPeriodRequest& request)
{
    return {{"startDay", request.start_day}};
}

nlohmann::json to_json(const LoginRequest& request)
{
    return {{"userOrEmail", request.user_or_email},
            {"password", request.password},
            {"deviceId", request.device_id},
            {"deviceName", request.device_name}};
}

nlohmann::json to_json(const TwoFactorRequest& request)
{
    return {{"pending2faToken", request.pending2fa_token}, {"code", request.code}};
}

nlohmann::json to_json(const LogoutRequest& request)
{
    return {{"refreshToken", request.refresh_token}};
}

nlohmann::json archive_request(bool archived)
{
    // The conditional yields an int, so the JSON holds a number; passing archived itself would
    // write true or false.
    return {{"isArchived", archived ? 1 : 0}};
}

nlohmann::json occurrence_request(const std::string& occurrence_date, bool paid)
{
    return {{"occurrenceDate", occurrence_date}, {"status", paid ? "paid" : "due"}};
}

nlohmann::json savings_amount_request(double amount)
{
    return {{"amount", amount}};
}

} // namespace tellura::api
