#pragma once

#include "core/api/api_error.hpp"
#include "core/auth/auth_state.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text forms that the self-test lines are made of. They are compared by scripts, so each one is fixed
// to the character.
namespace tellura::selftest {

// The diagnostic form of a text: between double quotes, with a double quote, a backslash or a control
// character written as an escape (\" \\ \t \r \n \0, any other control character as \u{hex}). A byte
// that is not part of well-formed UTF-8 is shown as U+FFFD.
std::string quoted_text(std::string_view text);

// The variant's name; Network and Decode add their detail (Network("...")), Server its fields
// (Server { status: 404, message: "HTTP 404" }).
std::string api_error_form(const api::ApiErrorKind& error);

// "Success", "NeedsTwoFactor" or Failure("...").
std::string login_outcome_form(const auth::LoginOutcome& outcome);

// "Some(2)" or "None".
std::string optional_index_form(std::optional<std::int32_t> index);

// Exactly two decimals after a point, no thousands separators, a minus sign when negative.
std::string fixed_two_decimals(double value);

// `bytes` as UTF-8 with each ill-formed part replaced by one U+FFFD (the maximal-subpart rule).
std::string utf8_lossy(std::string_view bytes);

// The first `count` characters (code points) of well-formed UTF-8 text.
std::string first_characters(std::string_view text, std::size_t count);

} // namespace tellura::selftest
