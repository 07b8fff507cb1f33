#pragma once

#include "app/window/rows.hpp"
#include "core/records/activity.hpp"

#include <QList>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tellura::app {

// The text of parameter `name` when `params` is an object whose member `name` is a JSON string; "" for
// everything else, so an odd parameter never breaks a line of the feed.
std::string json_param_text(const nlohmann::json& params, std::string_view name);

// The service sends keys and parameters instead of texts; the lines are composed here in `language`.
ActivityRowData activity_row_of(const ActivityItem& item, std::int32_t language);
QList<ActivityRowData> activity_rows_of(const std::vector<ActivityItem>& items, std::int32_t language);

} // namespace tellura::app
