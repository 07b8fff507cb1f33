#pragma once

#include "core/api/session_client.hpp"

#include <cstdint>
#include <string>

namespace tellura::api {

// The account page's three changes. Each answers with the service's confirmation text ("Opgeslagen." when it
// sends none); a refusal is Server with the service's "error" ("Er ging iets mis." when it sends none). The
// passwords travel only in the request bodies, exactly as typed.

Result<std::string, ApiErrorKind> update_email(SessionClient client, const std::string& email,
                                               const std::string& current_password);
Result<std::string, ApiErrorKind> update_password(SessionClient client, const std::string& old_password,
                                                  const std::string& new_password);
// The first day of the budget period; the handler only passes 1 to 31.
Result<std::string, ApiErrorKind> set_custom_period(SessionClient client, std::int64_t start_day);

} // namespace tellura::api
