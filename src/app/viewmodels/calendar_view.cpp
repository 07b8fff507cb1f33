/*
 * Builds the month grid in two passes. The first adds each transaction to the sums of its day; the
 * second lays out blank cells, the days and trailing blanks in one flat list, which is then cut
 * into rows of seven. The cutting relies on the list being padded to a multiple of seven first.
 * Entries whose date has no usable day in the shown month number are skipped.
 */
#include "app/viewmodels/calendar_view.hpp"

#include "app/viewmodels/finite_math.hpp"
#include "core/format/decimal.hpp"
#include "core/format/money.hpp"
#include "core/format/transaction_rules.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace tellura::app {

namespace {

constexpr const char* kMinusSign = "\u2212";

// What one day gathers. A net of 0 cannot tell an empty day from one whose entries cancel out,
// hence has_entries.
struct DaySums {
    double net = 0;
    bool has_entries = false;
    bool has_expense_due = false;
    bool has_expenses = false;
    bool has_income = false;
};

// The day of the month a date text names when its month part is `month`; nothing otherwise.
std::optional<std::uint32_t> day_in_month(std::string_view date, std::uint32_t month)
{
    const std::size_t first = date.find('-');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = date.find('-', first + 1);
    // Exactly two dashes are accepted. For month 3, a text ending in "-03-05" gives day 5.
    if (second == std::string_view::npos || date.find('-', second + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view month_part = date.substr(first + 1, second - first - 1);
    const std::string_view day_part = date.substr(second + 1);
    // A month part that does not parse counts as 0, which matches no month from 1 to 12.
    if (parse_unsigned_decimal(month_part).value_or(0) != month)
        return std::nullopt;
    const std::int32_t day = parse_signed_decimal(day_part).value_or(0);
    if (day < 1 || day > 31)
        return std::nullopt;
    return static_cast<std::uint32_t>(day);
}

bool is_unpaid(const TransactionDto& record)
{
    // Either mark settles an entry: paid equal to 1, or the status "paid". A missing status does
    // not.
    return record.paid != 1 && record.status.value_or(std::string()) != "paid";
}

CalendarDayData blank_cell()
{
    // Agrees with a real day without entries, whose net of 0 is also non-negative.
    CalendarDayData cell;
    cell.net_non_negative = true;
    return cell;
}

} // namespace

int days_in_month(std::int32_t year, std::uint32_t month)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2: {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    default:
        return 30;
    }
}

int weekday_from_monday(const CivilDate& date)
{
    // 1970-01-01 was a Thursday, day 3 when Monday is day 0.
    const std::int64_t days = days_from_civil(date);
    // The remainder is negative before 1970, so 7 is added before the final modulo. The day before
    // the epoch is -1: (-1 + 7 + 3) % 7 = 2, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 3) % 7);
}

QList<CalendarWeekData> calendar_weeks_of(const std::vector<TransactionDto>& transactions,
                                          const YearMonth& shown, const CivilDate& today)
{
    // The day number is the index, so 31 days need 32 slots and slot 0 stays unused.
    std::array<DaySums, 32> days{};
    for (const TransactionDto& record : transactions) {
        const auto day = day_in_month(display_date_key(record), shown.month);
        if (!day)
            continue;
        DaySums& sums = days[*day];
        if (is_income(record.type)) {
            sums.net = finite_sum(sums.net, record.amount);
            sums.has_income = true;
        } else {
            sums.net = finite_difference(sums.net, record.amount);
            sums.has_expenses = true;
            if (is_unpaid(record))
                sums.has_expense_due = true;
        }
        sums.has_entries = true;
    }

    const int length = days_in_month(shown.year, shown.month);
    const int leading = weekday_from_monday(CivilDate{shown.year, shown.month, 1});
    const bool current_month = shown.year == today.year && shown.month == today.month;

    QList<CalendarDayData> cells;
    // Six weeks are the most a month can take: 6 leading blanks and 31 days make 37 cells, padded
    // to 42.
    cells.reserve(42);
    for (int i = 0; i < leading; ++i)
        cells.append(blank_cell());
    for (int day = 1; day <= length; ++day) {
        const DaySums& sums = days[std::size_t(day)];
        CalendarDayData cell;
        if (sums.has_entries) {
            // A net of exactly 0 gets the plus sign, in step with net_non_negative below.
            const std::string sign = sums.net >= 0 ? "+" : kMinusSign;
            cell.amount_text = QString::fromStdString(sign + format_amount(sums.net));
        }
        cell.day_text = QString::fromStdString(integer_text(day));
        cell.has_entries = sums.has_entries;
        cell.has_expense_due = sums.has_expense_due;
        cell.has_expenses = sums.has_expenses;
        cell.has_income = sums.has_income;
        cell.is_today = current_month && today.day == std::uint32_t(day);
        cell.net_non_negative = sums.net >= 0;
        cells.append(cell);
    }
    while (cells.size() % 7 != 0)
        cells.append(blank_cell());

    QList<CalendarWeekData> weeks;
    for (qsizetype start = 0; start < cells.size(); start += 7) {
        CalendarWeekData week;
        week.days = cells.mid(start, 7);
        weeks.append(week);
    }
    return weeks;
}

} // namespace tellura::app
