#include "app/handlers/savings_form.hpp"

#include "core/format/dates.hpp"
#include "core/format/money.hpp"
#include "core/text/whitespace.hpp"

#include <optional>

namespace tellura::app {

namespace {

// NaN and infinity never come out of parse_amount_input, so "1e999" is no amount either.
std::optional<double> positive_amount(std::string_view text)
{
    const std::optional<double> amount = parse_amount_input(text);
    if (!amount || !(*amount > 0))
        return std::nullopt;
    return amount;
}

} // namespace

Result<api::SavingsGoalCreateRequest, std::string>
check_goal_form(std::string_view name, std::string_view target_text, std::string_view deadline)
{
    const std::string_view trimmed_name = trim_unicode_white_space(name);
    if (trimmed_name.empty())
        return fail(std::string(kGoalNameMissingText));
    const std::optional<double> target = positive_amount(target_text);
    if (!target)
        return fail(std::string(kGoalTargetInvalidText));

    api::SavingsGoalCreateRequest body;
    body.name = std::string(trimmed_name);
    body.target_amount = *target;
    body.icon = "piggy-bank";
    body.color = "#00B2B8";
    // A blank deadline is no deadline; anything else is checked as typed, so a stray blank is reported.
    if (!trim_unicode_white_space(deadline).empty()) {
        if (!is_valid_iso_date(deadline))
            return fail(std::string(kGoalDeadlineInvalidText));
        body.deadline = std::string(deadline);
    }
    return body;
}

Result<double, std::string> check_transfer_amount(std::string_view amount_text)
{
    const std::optional<double> amount = positive_amount(amount_text);
    if (!amount)
        return fail(std::string(kTransferAmountInvalidText));
    return *amount;
}

} // namespace tellura::app
