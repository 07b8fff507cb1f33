/*
 * Describes two answers, the financial-health score with its factors and the smart insights of a
 * year, and maps them to JSON keys. FinancialHealth owns a list of HealthFactor and
 * InsightsResponse a list of SmartInsight, each element decoded through its own schema. None of
 * the fields is required, so an absent one keeps its member initialiser.
 */
#pragma once

#include "core/json/record_schema.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tellura {

// One factor behind the financial-health score.
struct HealthFactor {
    std::string key;
    // Defaults to 0, so a factor sent without a score cannot be told from one that scored 0.
    int score = 0;
    std::optional<std::string> label;
    std::optional<std::string> message;

    friend bool operator==(const HealthFactor&, const HealthFactor&) = default;
};

// The user's financial-health score.
struct FinancialHealth {
    int score = 0; // shown as 0 to 100; not checked here
    // A key rather than a finished text, and empty when the service sends none.
    std::string label_key;
    std::vector<HealthFactor> factors;

    friend bool operator==(const FinancialHealth&, const FinancialHealth&) = default;
};

// One insight. All three texts are optional, so code that shows it has to allow for an insight
// without even a text.
struct SmartInsight {
    std::optional<std::string> icon;
    std::optional<std::string> text;
    std::optional<std::string> type; // "danger", "warning", "success", …

    friend bool operator==(const SmartInsight&, const SmartInsight&) = default;
};

// The smart insights of one year.
struct InsightsResponse {
    std::vector<SmartInsight> insights;

    friend bool operator==(const InsightsResponse&, const InsightsResponse&) = default;
};

template <> struct json::Schema<HealthFactor> {
    static constexpr std::string_view name = "HealthFactor";
    static constexpr std::size_t least_array_length = 0;
    // key and score are plain members and label and message optional ones, so only the last two
    // can record that nothing was sent.
    static constexpr auto fields =
        json::fields(field<&HealthFactor::key>("key"), field<&HealthFactor::score>("score"),
                     field<&HealthFactor::label>("label"), field<&HealthFactor::message>("message"));
};

template <> struct json::Schema<FinancialHealth> {
    static constexpr std::string_view name = "FinancialHealth";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields =
        json::fields(field<&FinancialHealth::score>("score"), field<&FinancialHealth::label_key>("labelKey"),
                     field<&FinancialHealth::factors>("factors"));
};

template <> struct json::Schema<SmartInsight> {
    static constexpr std::string_view name = "SmartInsight";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields =
        json::fields(field<&SmartInsight::icon>("icon"), field<&SmartInsight::text>("text"),
                     field<&SmartInsight::type>("type"));
};

// The list sits under a key of its own; a body without that key gives an empty list, the same as a
// year with no insights.
template <> struct json::Schema<InsightsResponse> {
    static constexpr std::string_view name = "InsightsResponse";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(field<&InsightsResponse::insights>("insights"));
};

} // namespace tellura
