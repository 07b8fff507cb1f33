#pragma once

#include "app/window/rows.hpp"
#include "core/records/savings.hpp"

#include <QList>
#include <QString>
#include <string_view>
#include <vector>

namespace tellura::app {

// What the savings page shows for one list of goals.
struct SavingsGoalsView {
    QList<SavingsGoalRowData> rows; // one per goal, in the service's order
    QString total_text;             // the sum of what has been saved
    QString active_count_text;
    QString completed_count_text;
};

// `today_iso` is today's date as YYYY-MM-DD; a deadline before it is overdue unless the goal is reached.
SavingsGoalsView build_savings_goals_view(const std::vector<SavingsGoalDto>& goals,
                                          std::string_view today_iso);

// One card; the summary counts use their own rule (see the source).
SavingsGoalRowData savings_goal_row(const SavingsGoalDto& goal, std::string_view today_iso);

} // namespace tellura::app
