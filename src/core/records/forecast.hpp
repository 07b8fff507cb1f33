/*
 * Describes a year forecast as plain records and maps each one to JSON keys. YearForecast is the
 * root: it holds the months, the split by category, the totals of the year and those of the year
 * before, each decoded through its own schema. No field is marked required, so the member
 * initialisers supply what a body leaves out. The figures are kept as received; nothing here
 * checks that the totals agree with the months.
 */
#pragma once

#include "core/json/record_schema.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tellura {

// One month of a year forecast.
struct MonthBucket {
    int month = 0; // 1 to 12 as the service sends it; not checked here
    double income = 0;
    double expenses = 0;
    double savings = 0;
    double net = 0;

    // Doubles are compared exactly, so values that differ only by rounding, such as 0.1 + 0.2 and
    // 0.3, make two buckets unequal.
    friend bool operator==(const MonthBucket&, const MonthBucket&) = default;
};

// One category's share of the year; the colour is optional, so a category without one stays
// distinct from one with an empty text.
struct CategoryBreakdown {
    std::string name;
    std::optional<std::string> color;
    double total = 0;

    friend bool operator==(const CategoryBreakdown&, const CategoryBreakdown&) = default;
};

struct YearTotals {
    double total_income = 0;
    double total_expenses = 0;
    double total_savings = 0;
    double total_net = 0;
    // A whole number, unlike the amounts above, which are doubles.
    int savings_rate = 0;

    friend bool operator==(const YearTotals&, const YearTotals&) = default;
};

// Carries income and expenses only; savings and net exist just for the current year, in
// YearTotals.
struct PreviousYear {
    double total_income = 0;
    double total_expenses = 0;

    friend bool operator==(const PreviousYear&, const PreviousYear&) = default;
};

// One calendar year of income, expenses and savings.
struct YearForecast {
    std::vector<MonthBucket> months;
    std::vector<CategoryBreakdown> category_breakdown;
    YearTotals year_totals;
    PreviousYear previous_year;
    double avg_net = 0;

    friend bool operator==(const YearForecast&, const YearForecast&) = default;
};

template <> struct json::Schema<MonthBucket> {
    static constexpr std::string_view name = "MonthBucket";
    static constexpr std::size_t least_array_length = 0;
    // The array form goes by position, so the order of this list is part of the format: month
    // first, net last.
    static constexpr auto fields =
        json::fields(field<&MonthBucket::month>("month"), field<&MonthBucket::income>("income"),
                     field<&MonthBucket::expenses>("expenses"), field<&MonthBucket::savings>("savings"),
                     field<&MonthBucket::net>("net"));
};

template <> struct json::Schema<CategoryBreakdown> {
    static constexpr std::string_view name = "CategoryBreakdown";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields =
        json::fields(field<&CategoryBreakdown::name>("name"), field<&CategoryBreakdown::color>("color"),
                     field<&CategoryBreakdown::total>("total"));
};

template <> struct json::Schema<YearTotals> {
    static constexpr std::string_view name = "YearTotals";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(
        field<&YearTotals::total_income>("totalIncome"), field<&YearTotals::total_expenses>("totalExpenses"),
        field<&YearTotals::total_savings>("totalSavings"), field<&YearTotals::total_net>("totalNet"),
        field<&YearTotals::savings_rate>("savingsRate"));
};

// Uses the same two keys as YearTotals; the enclosing key, yearTotals or previousYear, tells them
// apart.
template <> struct json::Schema<PreviousYear> {
    static constexpr std::string_view name = "PreviousYear";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(field<&PreviousYear::total_income>("totalIncome"),
                                                field<&PreviousYear::total_expenses>("totalExpenses"));
};

// The list members default to empty and the nested totals to zeros, so a missing part reads like a
// year without entries.
template <> struct json::Schema<YearForecast> {
    static constexpr std::string_view name = "YearForecast";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(
        field<&YearForecast::months>("months"), field<&YearForecast::category_breakdown>("categoryBreakdown"),
        field<&YearForecast::year_totals>("yearTotals"), field<&YearForecast::previous_year>("previousYear"),
        field<&YearForecast::avg_net>("avgNet"));
};

} // namespace tellura
