/*
 * Turns activity entries into feed rows, in the order given. Each row gets its title, detail and
 * byline composed separately, and its colour from the entry's kind. A key picks the sentence and
 * json_param_text supplies the values for it, so a missing parameter leaves a gap in the line
 * instead of failing. The code holds no state: rows are composed for the language passed in and
 * must be built again when it changes.
 */
#include "app/viewmodels/activity_view.hpp"

#include "app/viewmodels/accent_color.hpp"
#include "core/format/dates.hpp"
#include "core/text/isolate.hpp"
#include "core/text/text_table.hpp"

namespace tellura::app {

namespace {

std::string title_of(const ActivityItem& item, std::int32_t language)
{
    // A missing key becomes an empty text, which matches no branch and so ends at the general
    // "Activiteit".
    const std::string key = item.title_key.value_or(std::string());
    const nlohmann::json& params = item.title_params;
    const auto filled = [&](std::string_view text_key, std::initializer_list<std::string_view> values) {
        return fill_placeholders(tr(text_key, language), values);
    };
    const auto param = [&](std::string_view name) { return isolated(json_param_text(params, name)); };
    if (key == "txDeleted")
        return filled("Transactie verwijderd: {}", {param("description")});
    if (key == "txEdited")
        return filled("Transactie bewerkt: {} ({})", {param("description"), param("field")});
    if (key == "sharingAccepted")
        return filled("{} accepteerde je uitnodiging", {param("name")});
    if (key == "sharingInvited")
        return filled("Uitnodiging verstuurd naar {}", {param("email")});
    if (key == "paymentWithDesc")
        return filled("Betaling: {}", {param("description")});
    if (key == "paymentGeneric")
        return filled("Betaling ({})", {param("type")});
    return tr("Activiteit", language);
}

std::string detail_of(const ActivityItem& item, std::int32_t language)
{
    const std::string key = item.detail_key.value_or(std::string());
    const nlohmann::json& params = item.detail_params;
    const auto param = [&](std::string_view name) { return isolated(json_param_text(params, name)); };
    // Sign and amount go in as sent, without isolated(): "-" and "12,50" give "-€ 12,50".
    if (key == "txDeletedDetail")
        return json_param_text(params, "sign") + "€ " + json_param_text(params, "amount");
    if (key == "txEditedDetail")
        return param("oldValue") + " \u2192 " + param("newValue");
    if (key == "sharingLevelEdit")
        return tr("Bewerkrechten", language);
    if (key == "sharingLevelView")
        return tr("Alleen lezen", language);
    if (key == "sharingPending")
        return tr("In afwachting", language);
    if (key == "paymentAmount")
        return "€ " + json_param_text(params, "amount");
    // An unknown or missing key leaves the detail empty, where the title falls back to a general
    // word.
    return {};
}

std::string byline_of(const ActivityItem& item, std::int32_t language)
{
    // The date at the start of an ISO timestamp; a shorter text has no date to show.
    std::string date;
    if (item.at && item.at->size() >= 10)
        date = format_short_date(std::string_view(*item.at).substr(0, 10));
    // Without an author the date stands alone, and the byline is empty when both are missing. Only
    // an author without a date gets the "door {}" sentence.
    if (!item.by || item.by->empty())
        return date;
    if (!date.empty())
        return date + "  \u00b7  " + isolated(*item.by);
    return fill_placeholders(tr("door {}", language), {isolated(*item.by)});
}

} // namespace

std::string json_param_text(const nlohmann::json& params, std::string_view name)
{
    if (!params.is_object())
        return {};
    // The type check comes before get<std::string>(), which throws on a value that is not a
    // string. An amount sent as the number 12.5 therefore gives "".
    const auto member = params.find(name);
    if (member == params.end() || !member->is_string())
        return {};
    return member->get<std::string>();
}

ActivityRowData activity_row_of(const ActivityItem& item, std::int32_t language)
{
    ActivityRowData row;
    row.byline_text = QString::fromStdString(byline_of(item, language));
    row.detail_text = QString::fromStdString(detail_of(item, language));
    row.title_text = QString::fromStdString(title_of(item, language));
    row.accent_color = accent_color_of_kind(item.color);
    return row;
}

QList<ActivityRowData> activity_rows_of(const std::vector<ActivityItem>& items, std::int32_t language)
{
    QList<ActivityRowData> rows;
    rows.reserve(qsizetype(items.size()));
    for (const ActivityItem& item : items)
        rows.append(activity_row_of(item, language));
    return rows;
}

} // namespace tellura::app
