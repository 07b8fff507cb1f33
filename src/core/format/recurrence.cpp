/*
 * Translates recurrence codes to list positions and Dutch labels, and positions back to codes,
 * through one constant table in which a row's place is its index. The functions that take a code
 * settle missing and one-time codes first. An unknown code gets index 0, yet its label is the code
 * itself and it still counts as recurring.
 */
#include "core/format/recurrence.hpp"

#include <array>

namespace tellura {

namespace {

struct Recurrence {
    std::string_view code;
    std::string_view label;
};

// Moving a row changes the index its code maps to, and row 0 must stay the one-time entry.
constexpr std::array<Recurrence, kRecurrenceCount> kRecurrences = {{
    {"none", "Eenmalig"},
    {"wekelijks", "Wekelijks"},
    {"tweewekelijks", "Tweewekelijks"},
    {"4-wekelijks", "4-Wekelijks"},
    {"maandelijks", "Maandelijks"},
    {"kwartaal", "Per kwartaal"},
    {"halfjaar", "Halfjaarlijks"},
    {"jaarlijks", "Jaarlijks"},
}};

bool means_one_time(std::string_view code)
{
    return code.empty() || code == "none" || code == "geen";
}

} // namespace

std::int32_t recurrence_index_of_code(std::optional<std::string_view> code)
{
    if (!code || means_one_time(*code)) {
        return 0;
    }
    // Row 0 was settled above, so the search starts at 1; "kwartaal" stops at 5.
    for (std::int32_t i = 1; i < kRecurrenceCount; ++i) {
        if (kRecurrences[static_cast<std::size_t>(i)].code == *code) {
            return i;
        }
    }
    return 0;
}

std::string_view recurrence_code_of_index(std::int32_t index)
{
    if (index < 1 || index >= kRecurrenceCount) {
        return kRecurrences[0].code;
    }
    return kRecurrences[static_cast<std::size_t>(index)].code;
}

std::string recurrence_label_of_code(std::optional<std::string_view> code)
{
    if (!code || means_one_time(*code)) {
        return std::string(kRecurrences[0].label);
    }
    for (const Recurrence& r : kRecurrences) {
        if (r.code == *code) {
            return std::string(r.label);
        }
    }
    return std::string(*code);
}

bool is_recurring_code(std::optional<std::string_view> code)
{
    return code && !means_one_time(*code);
}

} // namespace tellura
