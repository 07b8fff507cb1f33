/*
 * Each read is one GET through the session client, and a failure comes back as the client's own
 * error. The year enters the query as plain decimal, so 2025 gives "?year=2025".
 */
#include "core/api/endpoints/insights.hpp"

#include "core/api/endpoints/path_text.hpp"

namespace tellura::api {

Result<YearForecast, ApiErrorKind> get_year_forecast(SessionClient client, std::int32_t year)
{
    return client.get_json<YearForecast>("/api/forecast/inzicht?year=" + decimal(year));
}

Result<FinancialHealth, ApiErrorKind> get_financial_health(SessionClient client)
{
    return client.get_json<FinancialHealth>("/api/financial-health");
}

Result<std::vector<SmartInsight>, ApiErrorKind> get_insights(SessionClient client, std::int32_t year)
{
    auto answer = client.get_json<InsightsResponse>("/api/transactions/insights?year=" + decimal(year));
    if (!answer) {
        return fail(answer.error());
    }
    // The list is moved rather than copied, as answer is not used again.
    return std::move(answer.value().insights);
}

} // namespace tellura::api
