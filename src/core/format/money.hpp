#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tellura {

// "€ 1.234,50": the absolute value, "." between thousands, "," before two decimals. The sign is never shown;
// a page that shows a direction puts its own in front. Rounds the exact binary value, ties to even
// (2.675 is stored just below the tie and gives 2,67). A missing or non-finite amount shows as "€ 0,00".
std::string format_amount(double amount);
std::string format_amount(std::optional<double> amount);

// Reads what a user typed into an amount field: white space and "€" are ignored anywhere, and a text with a
// "," is read the Dutch way ("1.234,56"). Nothing when the text is not a finite number, or when it has more
// than two digits after its decimal point ("1.500", "12,345.67").
std::optional<double> parse_amount_input(std::string_view text);

} // namespace tellura
