#pragma once

#include "core/api/endpoints/request_bodies.hpp"
#include "core/util/result.hpp"

#include <string>
#include <string_view>

namespace tellura::app {

// Checks the new-goal dialog (UTF-8 fields) in the order it reports problems and builds the body to send;
// the failure is the message for the dialog's message line.
Result<api::SavingsGoalCreateRequest, std::string>
check_goal_form(std::string_view name, std::string_view target_text, std::string_view deadline);

// The amount of a deposit or withdrawal, or the message for the transfer dialog.
Result<double, std::string> check_transfer_amount(std::string_view amount_text);

// The dialogs' validation texts; Dutch in every language.
inline constexpr const char* kGoalNameMissingText = "Vul een naam in.";
inline constexpr const char* kGoalTargetInvalidText = "Vul een geldig doelbedrag in.";
inline constexpr const char* kGoalDeadlineInvalidText = "Streefdatum moet JJJJ-MM-DD zijn.";
inline constexpr const char* kTransferAmountInvalidText = "Vul een geldig bedrag in.";

} // namespace tellura::app
