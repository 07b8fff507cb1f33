#pragma once

#include "core/api/endpoints/request_bodies.hpp"
#include "core/api/session_client.hpp"
#include "core/records/transaction.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tellura::api {

// The signed-in user's costs and income. Every call is one authenticated request (one refresh and resend on
// 401). Reads decode the answer; update, delete and archive report a refusal only by its status
// ("HTTP 404"), whatever the body says.

// One calendar month, as the service groups it ("/api/transactions?year=2025&month=3").
Result<TransactionListResponse, ApiErrorKind> list_transactions(SessionClient client, int year, int month);
// Every entry, archived ones included, in the service's order.
Result<std::vector<TransactionDto>, ApiErrorKind> list_all_transactions(SessionClient client);
Result<TransactionDto, ApiErrorKind> get_transaction(SessionClient client, std::int64_t id);
// The new entry's id. The body goes out unchanged.
Result<std::int64_t, ApiErrorKind> create_transaction(SessionClient client, const nlohmann::json& body);
Result<std::int64_t, ApiErrorKind> create_transaction(SessionClient client,
                                                      const TransactionCreateRequest& body);
Status<ApiErrorKind> update_transaction(SessionClient client, std::int64_t id, const nlohmann::json& body);
Status<ApiErrorKind> update_transaction(SessionClient client, std::int64_t id,
                                        const TransactionUpdateRequest& body);
Status<ApiErrorKind> delete_transaction(SessionClient client, std::int64_t id);
// Archives (true) or restores (false) an entry.
Status<ApiErrorKind> archive_transaction(SessionClient client, std::int64_t id, bool archived);
// Marks one occurrence of an entry paid or due. Unlike the other status-only calls, a 401 left after the
// refresh is Unauthorized.
Status<ApiErrorKind> set_occurrence_status(SessionClient client, std::int64_t id,
                                           const std::string& occurrence_date, bool paid);

} // namespace tellura::api
