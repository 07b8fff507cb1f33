#include "app/handlers/entry_form.hpp"

#include "core/format/dates.hpp"
#include "core/format/money.hpp"
#include "core/format/recurrence.hpp"
#include "core/text/whitespace.hpp"

#include <charconv>
#include <optional>

namespace tellura::app {

namespace {

// An index past the end of the list (the choices changed under the form) counts as no category rather
// than as someone else's.
std::optional<std::int64_t> category_id_of(int index, const std::vector<CategoryDto>& categories)
{
    if (index < 1 || std::size_t(index - 1) >= categories.size())
        return std::nullopt;
    return categories[std::size_t(index - 1)].id;
}

} // namespace

Result<EntrySaveBody, std::string> check_entry_form(const EntryFormInput& form,
                                                    const std::vector<CategoryDto>& categories)
{
    const std::string description(trim_unicode_white_space(form.description));
    if (description.empty())
        return fail(std::string(kEntryDescriptionMissingText));
    // parse_amount_input gives no number for NaN and infinity, so "1e999" lands here too.
    const std::optional<double> amount = parse_amount_input(form.amount_text);
    if (!amount || !(*amount > 0))
        return fail(std::string(kEntryAmountInvalidText));
    // The date is checked as typed: a blank around it is a mistake the user should see.
    if (!is_valid_iso_date(form.date))
        return fail(std::string(kEntryDateInvalidText));

    const std::optional<std::int64_t> category_id = category_id_of(form.category_index, categories);
    const std::string code(recurrence_code_of_index(form.recurrence_index));

    if (form.id <= 0) {
        return EntrySaveBody(api::TransactionCreateRequest{
            .type = form.kind,
            .description = description,
            .amount = *amount,
            .date = form.date,
            .recurrence_interval = code,
            .category_id = category_id,
        });
    }
    api::TransactionUpdateRequest update{
        .description = description,
        .amount = *amount,
        .date = form.date,
        .category_id = category_id,
        .recurrence_interval = std::nullopt,
    };
    // An interval the form cannot show (index 0 for an unknown code) stays on the service untouched.
    if (form.recurrence_index != form.original_recurrence_index)
        update.recurrence_interval = code;
    return EntrySaveBody(std::move(update));
}

EntryFormFill entry_form_of(const TransactionDto& entry, const std::vector<CategoryDto>& categories)
{
    EntryFormFill fill;
    fill.id = entry.id;
    fill.kind = entry.type;
    fill.description = entry.description.value_or(std::string());
    fill.amount_text = two_decimal_text(entry.amount);
    fill.date = entry.date.value_or(std::string());
    fill.recurrence_index = recurrence_index_of_code(entry.recurrence_interval);
    fill.category_index = 0;
    if (entry.category_id) {
        for (std::size_t i = 0; i < categories.size(); ++i) {
            if (categories[i].id == *entry.category_id) {
                fill.category_index = int(i + 1);
                break;
            }
        }
    }
    return fill;
}

std::string two_decimal_text(double value)
{
    // Fixed notation of the largest double needs 309 digits before the point.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (ec != std::errc{})
        return "0.00";
    return std::string(buffer, end);
}

} // namespace tellura::app
