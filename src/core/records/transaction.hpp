/*
 * Describes the entries of costs and income, the answer that lists a month of them and the answer
 * to creating one, and maps all three to JSON keys. TransactionListResponse owns its entries, each
 * decoded through the TransactionDto schema. Ids and the entry type are required. The null_as_zero
 * mark lets a few number fields take null, while optional fields keep an absent value as none.
 */
#pragma once

#include "core/json/record_schema.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tellura {

// One entry of costs or income, as the service sends it.
struct TransactionDto {
    std::int64_t id = 0;
    std::string type; // "expense" or "income"
    std::optional<std::string> description;
    double amount = 0;
    std::optional<std::string> date;
    std::optional<std::string> display_date;
    std::optional<std::string> recurrence_interval;
    std::optional<std::string> status;
    // An integer, not a bool, as are isIncasso and isArchived below; null reads as 0, so unset and
    // 0 are the same here.
    std::int64_t paid = 0;
    // Optional instead of null_as_zero, so an entry without a category is not given the id 0.
    std::optional<std::int64_t> category_id;
    std::optional<std::string> category_name;
    std::optional<std::string> category_color;
    std::optional<std::string> cost_type;
    std::int64_t is_incasso = 0;
    std::int64_t is_archived = 0;
    std::optional<std::string> start_date;
    std::optional<std::string> receipt_path;

    friend bool operator==(const TransactionDto&, const TransactionDto&) = default;
};

// One month of entries.
struct TransactionListResponse {
    // None when the service names no day; unlike the flags of an entry, it is not turned into 0.
    std::optional<std::int64_t> custom_day;
    std::optional<std::string> start;
    std::optional<std::string> end;
    std::vector<TransactionDto> transactions;

    friend bool operator==(const TransactionListResponse&, const TransactionListResponse&) = default;
};

// The answer to creating an entry.
struct CreateResp {
    std::int64_t id = 0;

    friend bool operator==(const CreateResp&, const CreateResp&) = default;
};

template <> struct json::Schema<TransactionDto> {
    static constexpr std::string_view name = "TransactionDto";
    // Covers id and type, the two required fields, which stand first in the list.
    static constexpr std::size_t least_array_length = 2;
    // The service sends null for unset amounts and flags; those four fields read it as 0.
    static constexpr auto fields = json::fields(
        field<&TransactionDto::id>("id", required), field<&TransactionDto::type>("type", required),
        field<&TransactionDto::description>("description"),
        field<&TransactionDto::amount>("amount", null_as_zero), field<&TransactionDto::date>("date"),
        field<&TransactionDto::display_date>("displayDate"),
        field<&TransactionDto::recurrence_interval>("recurrenceInterval"),
        field<&TransactionDto::status>("status"), field<&TransactionDto::paid>("paid", null_as_zero),
        field<&TransactionDto::category_id>("categoryId"),
        field<&TransactionDto::category_name>("categoryName"),
        field<&TransactionDto::category_color>("categoryColor"),
        field<&TransactionDto::cost_type>("costType"),
        field<&TransactionDto::is_incasso>("isIncasso", null_as_zero),
        field<&TransactionDto::is_archived>("isArchived", null_as_zero),
        field<&TransactionDto::start_date>("startDate"), field<&TransactionDto::receipt_path>("receiptPath"));
};

// No field is required, so an answer without transactions reads as a month with no entries.
template <> struct json::Schema<TransactionListResponse> {
    static constexpr std::string_view name = "TransactionListResponse";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(
        field<&TransactionListResponse::custom_day>("customDay"),
        field<&TransactionListResponse::start>("start"), field<&TransactionListResponse::end>("end"),
        field<&TransactionListResponse::transactions>("transactions"));
};

// The id is the whole point of this answer, so a body without it fails instead of yielding an
// entry with id 0.
template <> struct json::Schema<CreateResp> {
    static constexpr std::string_view name = "CreateResp";
    static constexpr std::size_t least_array_length = 1;
    static constexpr auto fields = json::fields(field<&CreateResp::id>("id", required));
};

} // namespace tellura
