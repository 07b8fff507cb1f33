#pragma once

#include "app/loads/load_context.hpp"
#include "core/records/activity.hpp"

#include <optional>
#include <vector>

namespace tellura::app {

// Loads the activity feed; its lines are composed in the language current when the result arrives. A
// result of a load that a newer one superseded is dropped. UI thread; the request runs on a worker.
void start_activity_load(const LoadContext& context, MainWindow& window);

// UI thread: replaces the feed with one row per entry, in the service's order; a failure leaves it.
void apply_activity_feed(MainWindow& window, const std::optional<std::vector<ActivityItem>>& items);

// UI thread: composes the feed's lines again in the current language from the entries it shows.
void retranslate_activity_feed(MainWindow& window);

} // namespace tellura::app
