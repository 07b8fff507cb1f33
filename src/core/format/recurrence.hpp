#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tellura {

// Index 0 is a one-time entry; 1..7 are the intervals, in the order of the entry form's choice list.
inline constexpr std::int32_t kRecurrenceCount = 8;

// The index of a code the service sent; "none", "geen", a missing code and any unknown code give 0.
std::int32_t recurrence_index_of_code(std::optional<std::string_view> code);
// The code sent to the service for an index; anything outside 1..7 gives "none".
std::string_view recurrence_code_of_index(std::int32_t index);
// The Dutch row label. A code we do not know is shown as the service wrote it.
std::string recurrence_label_of_code(std::optional<std::string_view> code);

// True for every interval other than "none", "geen" or empty; a code is compared exactly.
bool is_recurring_code(std::optional<std::string_view> code);

} // namespace tellura
