#include "app/viewmodels/savings_goals_view.hpp"

#include "core/format/dates.hpp"
#include "core/format/decimal.hpp"
#include "core/format/money.hpp"
#include "core/text/text_table.hpp"
#include "core/util/utf8_text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tellura::app {

namespace {

const QColor kCompletedAccent(0x10, 0xb9, 0x81);
const QColor kOpenAccent(0x00, 0xb2, 0xb8);

QString qt_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The service sends dates, or date-times, in ASCII; only the date part counts. Should a character ever
// straddle the tenth byte, the cut moves before it rather than splitting it.
std::string_view deadline_date(std::string_view deadline)
{
    if (deadline.size() <= 10)
        return deadline;
    std::size_t end = 0;
    while (end < 10) {
        const std::size_t length = std::max<std::size_t>(utf8::decode_at(deadline, end).length, 1);
        if (end + length > 10)
            break;
        end += length;
    }
    return deadline.substr(0, end);
}

bool has_completed_status(const SavingsGoalDto& goal)
{
    return goal.status && *goal.status == "completed";
}

// A total of many large amounts must not turn into infinity (which would show as € 0,00).
double saturating_add(double sum, double value)
{
    const double next = sum + value;
    if (std::isinf(next))
        return std::copysign(std::numeric_limits<double>::max(), next);
    return next;
}

} // namespace

SavingsGoalRowData savings_goal_row(const SavingsGoalDto& goal, std::string_view today_iso)
{
    SavingsGoalRowData row;
    row.current_text = qt_text(format_amount(goal.current_amount));
    row.target_text = qt_text(format_amount(goal.target_amount));
    row.amounts_text = qt_text(fill_placeholders(
        "{} van {}", {format_amount(goal.current_amount), format_amount(goal.target_amount)}));
    row.name_text = qt_text(goal.name);
    row.goal_id = goal.id;

    if (goal.target_amount > 0) {
        // A tiny target can make the share infinite; the clamp keeps it a share.
        const double share = std::clamp(goal.current_amount / goal.target_amount, 0.0, 1.0);
        row.progress = float(share);
        const double percent = std::round(double(row.progress) * 100.0); // half away from zero
        row.percent_text = qt_text(integer_text(std::int64_t(percent)) + "%");
    } else {
        row.progress = 0.0f;
        row.percent_text = QStringLiteral("—");
    }
    // The card reads the stored float, so a goal a hair below its target may show as reached here while
    // the summary still counts it as active.
    row.is_completed = row.progress >= 1.0f || has_completed_status(goal);

    if (goal.deadline && !goal.deadline->empty()) {
        const std::string_view date = deadline_date(*goal.deadline);
        row.deadline_text = qt_text(format_dmy_date(date));
        row.is_overdue = !row.is_completed && date < today_iso;
    }
    row.accent_color = row.is_completed ? kCompletedAccent : kOpenAccent;
    return row;
}

SavingsGoalsView build_savings_goals_view(const std::vector<SavingsGoalDto>& goals,
                                          std::string_view today_iso)
{
    SavingsGoalsView view;
    double total = 0.0;
    std::int64_t completed = 0;
    for (const SavingsGoalDto& goal : goals) {
        total = saturating_add(total, goal.current_amount);
        if (has_completed_status(goal) ||
            (goal.target_amount > 0 && goal.current_amount >= goal.target_amount))
            ++completed;
        view.rows.append(savings_goal_row(goal, today_iso));
    }
    view.total_text = qt_text(format_amount(total));
    view.completed_count_text = qt_text(integer_text(completed));
    view.active_count_text = qt_text(integer_text(std::int64_t(goals.size()) - completed));
    return view;
}

} // namespace tellura::app
