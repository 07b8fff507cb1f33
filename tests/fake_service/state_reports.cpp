// Year forecast, financial health and smart insights, computed from the user's entries so that the pages
// show figures that agree with the lists.
#include "fake_service/state_impl.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace tellura::testing {

namespace {

using Account = FakeState::Impl::Account;

// Savings and recurring_expenses are parts of expenses, not extra amounts. Adding them to expenses
// would count the same money twice.
struct MonthSums {
    double income = 0;
    double expenses = 0; // every cost, savings transfers included
    double savings = 0;  // costs of type "sparen"
    double recurring_expenses = 0;
};

// Index 0 of months is January. The year totals are unrounded; rounding to cents happens when an
// answer is built.
struct YearSums {
    std::array<MonthSums, 12> months{};
    std::map<std::int64_t, double> per_category; // expenses by category id, 0 = none
    double income = 0;
    double expenses = 0;
    double savings = 0;
};

// Works by calendar month and ignores the custom start day of the account, so a month here can
// differ from the month list of a user who has one.
YearSums sum_year(const Account& user, int year)
{
    YearSums sums;
    for (int m = 1; m <= 12; ++m) {
        const Ymd first{year, m, 1};
        const Ymd last{year, m, fake::days_in_month(year, m)};
        MonthSums& month = sums.months[static_cast<std::size_t>(m - 1)];
        for (const auto& t : user.transactions) {
            if (t.archived) {
                continue;
            }
            // An entry can fall several times in one month: a weekly cost of 10 with five dates
            // adds 50.
            const auto count = static_cast<double>(FakeState::Impl::occurrences(t, first, last).size());
            if (count == 0) {
                continue;
            }
            const double amount = t.amount * count;
            // Any other type than "income" counts as a cost.
            if (t.type == "income") {
                month.income += amount;
                continue;
            }
            month.expenses += amount;
            if (t.cost_type == "sparen") {
                month.savings += amount;
            }
            // is_valid_interval also accepts the one-time codes, so these have to be excluded
            // separately. Without that, single purchases would count as fixed costs.
            if (FakeState::Impl::is_valid_interval(t.recurrence) && t.recurrence != "none" &&
                t.recurrence != "geen" && !t.recurrence.empty()) {
                month.recurring_expenses += amount;
            }
            // Entries without a category share key 0, which is looked up later like any other id.
            sums.per_category[t.category_id.value_or(0)] += amount;
        }
        sums.income += month.income;
        sums.expenses += month.expenses;
        sums.savings += month.savings;
    }
    return sums;
}

// Income 2000 and net 300 give 15. A deficit gives a negative figure; no income gives 0 and avoids
// the division.
int rate_percent(double income, double net)
{
    return income > 0 ? static_cast<int>(std::lround(net / income * 100.0)) : 0;
}

// Expects a month counted from 1; the remainder keeps larger numbers inside the table, so 13 gives
// januari again.
const char* month_name(int month)
{
    static constexpr const char* names[] = {"januari",   "februari", "maart",    "april",
                                            "mei",       "juni",     "juli",     "augustus",
                                            "september", "oktober",  "november", "december"};
    return names[(month - 1) % 12];
}

} // namespace

Json FakeState::Impl::forecast(const Account& user, int year) const
{
    const YearSums sums = sum_year(user, year);
    // Calculated from the same entries, so a recurring entry that started earlier also counts in
    // the previous year.
    const YearSums previous = sum_year(user, year - 1);

    Json months = Json::array();
    int active_months = 0;
    double net_total = 0;
    for (int m = 1; m <= 12; ++m) {
        const MonthSums& month = sums.months[static_cast<std::size_t>(m - 1)];
        const double net = fake::cents(month.income - month.expenses);
        // Months without any amounts do not lower the average: three active months with a net of
        // 300 each give 300, not 900 / 12 = 75.
        if (month.income > 0 || month.expenses > 0) {
            ++active_months;
            net_total += net;
        }
        months.push_back({{"month", m},
                          {"income", fake::cents(month.income)},
                          {"expenses", fake::cents(month.expenses)},
                          {"savings", fake::cents(month.savings)},
                          {"net", net}});
    }

    // The map is ordered by id, so sorting by amount needs a copy in a vector.
    std::vector<std::pair<std::int64_t, double>> categories(sums.per_category.begin(),
                                                            sums.per_category.end());
    // Largest first; stable sorting keeps the lower id in front when totals are equal.
    std::stable_sort(categories.begin(), categories.end(),
                     [](auto& a, auto& b) { return a.second > b.second; });
    Json breakdown = Json::array();
    for (const auto& [id, total] : categories) {
        // Captured as a copy of its own: clang 14 does not let a lambda capture a structured binding.
        auto it = std::find_if(user.categories.begin(), user.categories.end(),
                               [category_id = id](auto& c) { return c.id == category_id; });
        // Key 0 and ids without a category both become "Overig". They are not merged, so several
        // rows can bear that name.
        const bool known = it != user.categories.end();
        breakdown.push_back({{"name", known ? it->name : std::string("Overig")},
                             {"color", known && !it->color.empty() ? Json(it->color) : Json(nullptr)},
                             {"total", fake::cents(total)}});
    }

    // Taken from the unrounded totals, while avgNet is built from monthly nets already rounded to
    // cents. The two can therefore differ by a few cents.
    const double net = sums.income - sums.expenses;
    return Json{
        {"months", std::move(months)},
        {"categoryBreakdown", std::move(breakdown)},
        {"yearTotals",
         {{"totalIncome", fake::cents(sums.income)},
          {"totalExpenses", fake::cents(sums.expenses)},
          {"totalSavings", fake::cents(sums.savings)},
          {"totalNet", fake::cents(net)},
          {"savingsRate", rate_percent(sums.income, net)}}},
        {"previousYear",
         {{"totalIncome", fake::cents(previous.income)}, {"totalExpenses", fake::cents(previous.expenses)}}},
        {"avgNet", active_months > 0 ? fake::cents(net_total / active_months) : 0.0}};
}

// Combines three partial scores from 0 to 100 into one. The savings rate weighs 40, fixed costs 35
// and the buffer 25, which together make 100.
Json FakeState::Impl::health(const Account& user) const
{
    // Judged on the year so far, the current month included.
    const Ymd now = today();
    const YearSums sums = sum_year(user, now.year);
    double income = 0;
    double expenses = 0;
    double recurring = 0;
    // Whole months are added, so occurrences later in the current month count already.
    for (int m = 1; m <= now.month; ++m) {
        income += sums.months[static_cast<std::size_t>(m - 1)].income;
        expenses += sums.months[static_cast<std::size_t>(m - 1)].expenses;
        recurring += sums.months[static_cast<std::size_t>(m - 1)].recurring_expenses;
    }
    // The calculations below divide by income, so a year without income stops here with an empty
    // factor list.
    if (income <= 0) {
        return Json{{"score", 0}, {"labelKey", "unknown"}, {"factors", Json::array()}};
    }

    const int rate = rate_percent(income, income - expenses);
    const int savings_score = std::clamp(rate * 5, 0, 100); // 20 % kept or more scores full marks
    const double fixed_share = recurring / income * 100.0;
    // A share of fixed costs up to 50 % gives full marks; 75 % gives (100 - 75) * 2 = 50, and 100
    // % or more gives 0.
    const int fixed_score = std::clamp(static_cast<int>(std::lround((100.0 - fixed_share) * 2.0)), 0, 100);
    double saved = 0;
    for (const auto& g : user.goals) {
        // The buffer comes from the current amounts of the goals, not from the savings transfers
        // among the transactions.
        saved += g.data.current_amount;
    }
    const double monthly_costs = expenses / now.month;
    // Without costs there is nothing to divide by; 6 months then gives full marks.
    const double buffer_months = monthly_costs > 0 ? saved / monthly_costs : 6.0;
    // Three months of costs give 50, six or more give 100.
    const int buffer_score = std::clamp(static_cast<int>(std::lround(buffer_months / 6.0 * 100.0)), 0, 100);
    // Whole-number division rounds down: partial scores 75, 80 and 50 give (3000 + 2800 + 1250) /
    // 100 = 70, which is labelled "good".
    const int score = (savings_score * 40 + fixed_score * 35 + buffer_score * 25) / 100;
    const char* label = score >= 80 ? "excellent" : score >= 65 ? "good" : score >= 40 ? "fair" : "poor";

    // Rounded to tenths before splitting, so that a carry reaches the whole part: 3.96 becomes 40
    // and then "4,0". The text shows the real number of months, even where the score stops at 100.
    const auto tenths = std::lround(buffer_months * 10.0);
    const std::string buffer_text = fake::int_text(tenths / 10) + "," + fake::int_text(tenths % 10);
    return Json{{"score", score},
                {"labelKey", label},
                {"factors",
                 {{{"key", "savingsRate"},
                   {"score", savings_score},
                   {"label", "Spaarquote"},
                   {"message", "Je houdt " + fake::int_text(rate) + "% van je inkomen over."}},
                  {{"key", "fixedCosts"},
                   {"score", fixed_score},
                   {"label", "Vaste lasten"},
                   {"message",
                    "Vaste lasten zijn " + fake::int_text(std::lround(fixed_share)) + "% van je inkomen."}},
                  {{"key", "buffer"},
                   {"score", buffer_score},
                   {"label", "Buffer"},
                   {"message", "Je spaargeld dekt " + buffer_text + " maanden aan uitgaven."}}}}};
}

// The order of the list is fixed: savings rate, largest category, busiest month, savings. The
// category and savings lines can be absent; the other two appear whenever the year has any
// amounts.
Json FakeState::Impl::insights(const Account& user, int year) const
{
    const YearSums sums = sum_year(user, year);
    Json list = Json::array();
    if (sums.income <= 0 && sums.expenses <= 0) {
        return Json{{"insights", std::move(list)}};
    }

    const int rate = rate_percent(sums.income, sums.income - sums.expenses);
    // Income is tested separately because rate_percent returns 0 without income, which would
    // otherwise end up in the milder warning below.
    if (sums.income <= 0 || rate < 0) {
        list.push_back({{"icon", "exclamation-triangle"},
                        {"text", "Je geeft dit jaar meer uit dan je verdient."},
                        {"type", "danger"}});
    } else if (rate < 10) {
        list.push_back({{"icon", "piggy-bank"},
                        {"text", "Je spaarquote is " + fake::int_text(rate) +
                                     "%. Probeer minstens 10% opzij te zetten."},
                        {"type", "warning"}});
    } else {
        list.push_back({{"icon", "piggy-bank"},
                        {"text", "Je spaarquote is " + fake::int_text(rate) + "%. Goed bezig!"},
                        {"type", "success"}});
    }

    if (!sums.per_category.empty()) {
        // With equal totals the lowest id wins. Key 0 takes part too, so the largest item can be
        // the costs without a category.
        auto top = std::max_element(sums.per_category.begin(), sums.per_category.end(),
                                    [](auto& a, auto& b) { return a.second < b.second; });
        auto it = std::find_if(user.categories.begin(), user.categories.end(),
                               [&](auto& c) { return c.id == top->first; });
        const std::string name = it != user.categories.end() ? it->name : "Overig";
        // Costs of 300 out of 1200 give 25; from 50 the line becomes a warning.
        const int share =
            sums.expenses > 0 ? static_cast<int>(std::lround(top->second / sums.expenses * 100)) : 0;
        list.push_back({{"icon", "pie-chart"},
                        {"text", "Je grootste uitgavenpost is " + name + ": " + fake::euro_text(top->second) +
                                     " (" + fake::int_text(share) + "% van je uitgaven)."},
                        {"type", share >= 50 ? "warning" : "info"}});
    }

    // Counts from 0, so January is the starting value and the loop begins at February. The strict
    // comparison keeps the earliest month when amounts are equal.
    int busiest = 0;
    for (int m = 1; m < 12; ++m) {
        if (sums.months[static_cast<std::size_t>(m)].expenses >
            sums.months[static_cast<std::size_t>(busiest)].expenses) {
            busiest = m;
        }
    }
    // month_name counts from 1, hence the extra 1.
    list.push_back(
        {{"icon", "calendar-event"},
         {"text", std::string("In ") + month_name(busiest + 1) + " gaf je het meest uit: " +
                      fake::euro_text(sums.months[static_cast<std::size_t>(busiest)].expenses) + "."},
         {"type", "info"}});

    if (sums.savings > 0) {
        list.push_back(
            {{"icon", "graph-up-arrow"},
             {"text", "Je zet dit jaar " + fake::euro_text(sums.savings) + " apart voor je spaardoelen."},
             {"type", "success"}});
    }
    return Json{{"insights", std::move(list)}};
}

} // namespace tellura::testing
