/*
 * Describes the savings goals and the answer that lists them, and maps both to JSON keys.
 * SavingsGoalsResponse owns the goals, and each is decoded through the goal schema, which requires
 * an id and a name. Amounts default to 0, while the other texts are none when absent.
 */
#pragma once

#include "core/json/record_schema.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tellura {

// One savings goal.
struct SavingsGoalDto {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> description;
    double current_amount = 0;
    // Stays 0 when the service sends no target, so a share of the target needs a check before
    // dividing.
    double target_amount = 0;
    std::optional<std::string> deadline; // begins with year-month-day
    std::optional<std::string> color;
    std::optional<std::string> status; // "completed" marks a completed goal

    friend bool operator==(const SavingsGoalDto&, const SavingsGoalDto&) = default;
};

// The user's savings goals.
struct SavingsGoalsResponse {
    std::vector<SavingsGoalDto> goals;
    double sparen_total = 0; // decoded so a malformed value still fails the body; not used

    friend bool operator==(const SavingsGoalsResponse&, const SavingsGoalsResponse&) = default;
};

template <> struct json::Schema<SavingsGoalDto> {
    static constexpr std::string_view name = "SavingsGoalDto";
    // Covers id and name, the two required fields; the rest may be left off the end of an array.
    static constexpr std::size_t least_array_length = 2;
    static constexpr auto fields = json::fields(
        field<&SavingsGoalDto::id>("id", required), field<&SavingsGoalDto::name>("name", required),
        field<&SavingsGoalDto::description>("description"),
        field<&SavingsGoalDto::current_amount>("currentAmount"),
        field<&SavingsGoalDto::target_amount>("targetAmount"), field<&SavingsGoalDto::deadline>("deadline"),
        field<&SavingsGoalDto::color>("color"), field<&SavingsGoalDto::status>("status"));
};

// Neither field is required: a body without goals gives an empty list and a total of 0.
template <> struct json::Schema<SavingsGoalsResponse> {
    static constexpr std::string_view name = "SavingsGoalsResponse";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(field<&SavingsGoalsResponse::goals>("goals"),
                                                field<&SavingsGoalsResponse::sparen_total>("sparenTotal"));
};

} // namespace tellura
