/*
 * Maps the operations on cost and income entries onto requests, with the entry's id in the path
 * where one entry is meant. The typed create and update overloads only build the JSON and pass it
 * to the overloads that take a ready body, so both routes send the same request. Most changes
 * report just a status; creation also decodes the answer, and marking an occurrence inspects the
 * status before reducing it.
 */
#include "core/api/endpoints/transactions.hpp"

#include "core/api/endpoints/path_text.hpp"

namespace tellura::api {
namespace {

std::string transaction_path(std::int64_t id)
{
    return "/api/transactions/" + decimal(id);
}

} // namespace

Result<TransactionListResponse, ApiErrorKind> list_transactions(SessionClient client, int year, int month)
{
    // The month is not zero-filled: March goes out as "month=3", not "month=03".
    return client.get_json<TransactionListResponse>("/api/transactions?year=" + decimal(year) +
                                                    "&month=" + decimal(month));
}

Result<std::vector<TransactionDto>, ApiErrorKind> list_all_transactions(SessionClient client)
{
    return client.get_json<std::vector<TransactionDto>>("/api/transactions/all?includeArchived=1");
}

Result<TransactionDto, ApiErrorKind> get_transaction(SessionClient client, std::int64_t id)
{
    return client.get_json<TransactionDto>(transaction_path(id));
}

Result<std::int64_t, ApiErrorKind> create_transaction(SessionClient client, const nlohmann::json& body)
{
    // The full answer is requested here because the new id is in its body, which a status-only
    // call would not return.
    auto answer = client.send_authenticated(HttpMethod::Post, "/api/transactions", body);
    if (!answer) {
        return fail(answer.error());
    }
    // A second failure point: the request may have been answered and still fail here, when the
    // body does not decode as CreateResp. The caller then gets an error instead of an id.
    auto created = decode_response<CreateResp>(answer.value());
    if (!created) {
        return fail(created.error());
    }
    return created->id;
}

Result<std::int64_t, ApiErrorKind> create_transaction(SessionClient client,
                                                      const TransactionCreateRequest& body)
{
    return create_transaction(client, to_json(body));
}

Status<ApiErrorKind> update_transaction(SessionClient client, std::int64_t id, const nlohmann::json& body)
{
    return client.send_status_only(HttpMethod::Put, transaction_path(id), body);
}

Status<ApiErrorKind> update_transaction(SessionClient client, std::int64_t id,
                                        const TransactionUpdateRequest& body)
{
    return update_transaction(client, id, to_json(body));
}

Status<ApiErrorKind> delete_transaction(SessionClient client, std::int64_t id)
{
    return client.send_status_only(HttpMethod::Delete, transaction_path(id));
}

Status<ApiErrorKind> archive_transaction(SessionClient client, std::int64_t id, bool archived)
{
    return client.send_status_only(HttpMethod::Put, transaction_path(id) + "/archive",
                                   archive_request(archived));
}

Status<ApiErrorKind> set_occurrence_status(SessionClient client, std::int64_t id,
                                           const std::string& occurrence_date, bool paid)
{
    auto answer = client.send_authenticated(HttpMethod::Put, transaction_path(id) + "/occurrence",
                                            occurrence_request(occurrence_date, paid));
    // This must come before status_only, which would report the 401 as an ordinary refusal by
    // status. A failed call has no status to read, so the test on answer comes first and such a
    // failure goes on to status_only.
    if (answer && answer->status == 401) {
        return fail(ApiErrorKind::unauthorized());
    }
    return status_only(answer);
}

} // namespace tellura::api
