#pragma once

// The JSON bodies that the client sends. Handlers fill these after validating the form; the calls send the
// values exactly as given (no trimming, no rounding) and only decide which keys appear.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tellura::api {

// A new entry of costs or income; all six keys are always sent, `categoryId` as null for no category.
struct TransactionCreateRequest {
    std::string type; // "expense" or "income"
    std::string description;
    double amount = 0;
    std::string date;                // YYYY-MM-DD
    std::string recurrence_interval; // a recurrence code, or "none" for a one-time entry
    std::optional<std::int64_t> category_id;
};

// A changed entry. The kind never changes, so `type` is not sent; `recurrenceInterval` goes out only when the
// user changed it in the form, and the service otherwise keeps the entry's own.
struct TransactionUpdateRequest {
    std::string description;
    double amount = 0;
    std::string date;
    std::optional<std::int64_t> category_id;
    std::optional<std::string> recurrence_interval;
};

struct SavingsGoalCreateRequest {
    std::string name;
    double target_amount = 0;
    std::string icon = "piggy-bank";
    std::string color = "#00B2B8";
    std::optional<std::string> deadline; // YYYY-MM-DD, only when the user gave one
};

struct UpdateEmailRequest {
    std::string current_password;
    std::string email;
};

struct UpdatePasswordRequest {
    std::string new_password;
    std::string old_password;
};

struct CustomPeriodRequest {
    std::int64_t start_day = 1;
};

struct LoginRequest {
    std::string user_or_email;
    std::string password;
    std::string device_id;
    std::string device_name;
};

struct TwoFactorRequest {
    std::string pending2fa_token;
    std::string code;
};

struct LogoutRequest {
    std::string refresh_token;
};

nlohmann::json to_json(const TransactionCreateRequest& request);
nlohmann::json to_json(const TransactionUpdateRequest& request);
nlohmann::json to_json(const SavingsGoalCreateRequest& request);
nlohmann::json to_json(const UpdateEmailRequest& request);
nlohmann::json to_json(const UpdatePasswordRequest& request);
nlohmann::json to_json(const CustomPeriodRequest& request);
nlohmann::json to_json(const LoginRequest& request);
nlohmann::json to_json(const TwoFactorRequest& request);
nlohmann::json to_json(const LogoutRequest& request);

// {"isArchived": 1} or {"isArchived": 0}: the service stores the flag as a number and refuses a boolean.
nlohmann::json archive_request(bool archived);
// {"occurrenceDate": date, "status": "paid" | "due"}
nlohmann::json occurrence_request(const std::string& occurrence_date, bool paid);
// {"amount": amount}, a JSON number.
nlohmann::json savings_amount_request(double amount);

} // namespace tellura::api
