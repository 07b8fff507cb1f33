#pragma once

#include "core/api/session_client.hpp"
#include "core/records/forecast.hpp"
#include "core/records/insights.hpp"

#include <cstdint>
#include <vector>

namespace tellura::api {

// The reads behind the insights page and the year overview.

// Totals per month and per category of one calendar year, with the previous year's totals.
Result<YearForecast, ApiErrorKind> get_year_forecast(SessionClient client, std::int32_t year);
Result<FinancialHealth, ApiErrorKind> get_financial_health(SessionClient client);
// The service's smart insights of one year, in its order.
Result<std::vector<SmartInsight>, ApiErrorKind> get_insights(SessionClient client, std::int32_t year);

} // namespace tellura::api
