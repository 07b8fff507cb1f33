#pragma once

#include "core/json/record_schema.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tellura {

// One entry of the activity feed; its keys and parameters become texts in the feed's view model.
struct ActivityItem {
    std::optional<std::string> type;
    std::optional<std::string> color; // "danger", "warning", "success", …
    std::optional<std::string> title_key;
    nlohmann::json title_params; // kept as sent; null when absent
    std::optional<std::string> detail_key;
    nlohmann::json detail_params;
    std::optional<std::string> by;
    std::optional<std::string> at; // a timestamp beginning with year-month-day

    friend bool operator==(const ActivityItem&, const ActivityItem&) = default;
};

struct ActivityResponse {
    std::vector<ActivityItem> activities;

    friend bool operator==(const ActivityResponse&, const ActivityResponse&) = default;
};

template <> struct json::Schema<ActivityItem> {
    static constexpr std::string_view name = "ActivityItem";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(
        field<&ActivityItem::type>("type"), field<&ActivityItem::color>("color"),
        field<&ActivityItem::title_key>("titleKey"), field<&ActivityItem::title_params>("titleParams"),
        field<&ActivityItem::detail_key>("detailKey"), field<&ActivityItem::detail_params>("detailParams"),
        field<&ActivityItem::by>("by"), field<&ActivityItem::at>("at"));
};

template <> struct json::Schema<ActivityResponse> {
    static constexpr std::string_view name = "ActivityResponse";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(field<&ActivityResponse::activities>("activities"));
};

} // namespace tellura
