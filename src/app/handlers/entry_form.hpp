#pragma once

#include "core/api/endpoints/request_bodies.hpp"
#include "core/records/category.hpp"
#include "core/records/transaction.hpp"
#include "core/util/result.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tellura::app {

// The entry dialog's fields as the save reads them (UTF-8).
struct EntryFormInput {
    std::int64_t id = 0; // 0 or below: a new entry
    std::string kind;
    std::string description;
    std::string amount_text;
    std::string date;
    int recurrence_index = 0;
    int original_recurrence_index = 0;
    int category_index = 0; // 0: no category; k: entry k - 1 of the category list
};

// A new entry is created with every field; an existing one is updated, and keeps its recurrence on the
// service unless the user picked another one in the form.
using EntrySaveBody = std::variant<api::TransactionCreateRequest, api::TransactionUpdateRequest>;

// Checks the form in the order the dialog reports problems and builds the body to send; the failure is the
// message for the dialog's message line. `categories` are those the category choices show.
Result<EntrySaveBody, std::string> check_entry_form(const EntryFormInput& form,
                                                    const std::vector<CategoryDto>& categories);

// What the dialog shows for an existing entry.
struct EntryFormFill {
    std::int64_t id = 0;
    std::string kind;
    std::string description;
    std::string amount_text; // "12.50", "-3.00": the form reads a point as well as a comma
    std::string date;
    int recurrence_index = 0;
    int category_index = 0;

    friend bool operator==(const EntryFormFill&, const EntryFormFill&) = default;
};

// An entry whose category is not among `categories` opens on "Geen categorie".
EntryFormFill entry_form_of(const TransactionDto& entry, const std::vector<CategoryDto>& categories);

// A number with exactly two decimals and a decimal point, sign kept; independent of the locale.
std::string two_decimal_text(double value);

// The dialog's validation texts; Dutch in every language.
inline constexpr const char* kEntryDescriptionMissingText = "Vul een omschrijving in.";
inline constexpr const char* kEntryAmountInvalidText = "Vul een geldig bedrag in (bv. 12,50).";
inline constexpr const char* kEntryDateInvalidText = "Datum moet JJJJ-MM-DD zijn.";

} // namespace tellura::app
