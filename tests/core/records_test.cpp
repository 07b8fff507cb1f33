/*
 * Feeds sample JSON bodies to the decoder and checks the records that come out: which keys may be
 * left out, which accept null, and which value kinds are refused. Single records go through the
 * helpers decodes and decoded, both built on json::decode, while top-level lists go through
 * json::decode_list. Many records are tried in two forms, as an object with keys and as an array
 * whose values are taken by position. The refusal text of a failed call is the exception: it is
 * read by api_error_message, which gives an optional text instead of a result.
 */
#include "core/json/strict_decoder.hpp"
#include "core/records/records.hpp"

#include <gtest/gtest.h>

namespace tellura {
namespace {

// Tells only whether the body is accepted. Refusal cases need this one, because decoded marks the
// test as failed when the body is refused.
template <typename T> bool decodes(std::string_view body)
{
    return json::decode<T>(body).ok();
}

// A refused body is reported with its decoder message, but the test goes on with a default T, so
// the checks after it still run and may fail as well.
template <typename T> T decoded(std::string_view body)
{
    auto result = json::decode<T>(body);
    EXPECT_TRUE(result.ok()) << body << " -> " << (result.ok() ? "" : result.error().message);
    return result.ok() ? std::move(result).value() : T{};
}

// Leaves every field but id and type at its default. Comparing a decoded record with it as a whole
// therefore also proves that the decoder left the other fields alone.
TransactionDto transaction(std::int64_t id, std::string type)
{
    TransactionDto dto;
    dto.id = id;
    dto.type = std::move(type);
    return dto;
}

TEST(TransactionRecords, DefaultsAndNullAsZero)
{
    // Only id and type are given, so this compares the defaults of all the other fields too.
    const auto minimal = decoded<TransactionDto>(R"({"id":5,"type":"expense"})");
    EXPECT_EQ(minimal, transaction(5, "expense"));

    // These four number fields take null as if it were 0. They are plain values rather than
    // optionals, so a reader cannot tell null from a key that was left out.
    const auto nulls = decoded<TransactionDto>(
        R"({"id":1,"type":"income","amount":null,"paid":null,"isIncasso":null,"isArchived":null})");
    EXPECT_EQ(nulls.amount, 0.0);
    EXPECT_EQ(nulls.paid, 0);

    // The id is 2^53 + 1, the first whole number a double cannot hold. Read through a double it
    // would come out as 9007199254740992 and the check on it would fail.
    const auto full = decoded<TransactionDto>(
        R"({"id":9007199254740993,"type":"expense","description":"Huur","amount":812.5,"date":"2024-03-01",
            "displayDate":"2024-03-05","recurrenceInterval":"maandelijks","status":"paid","paid":1,
            "categoryId":3,"categoryName":"Wonen","categoryColor":"#00b2b8","costType":"incasso",
            "isIncasso":1,"isArchived":0,"startDate":"2023-01-01","receiptPath":"r/1.jpg"})");
    EXPECT_EQ(full.id, 9007199254740993); // ids are never cut or rounded through a double
    EXPECT_EQ(full.display_date, "2024-03-05");
    EXPECT_EQ(full.recurrence_interval, "maandelijks");
    EXPECT_EQ(full.category_id, 3);
    EXPECT_EQ(full.category_color, "#00b2b8");
    EXPECT_EQ(full.cost_type, "incasso");
    EXPECT_EQ(full.is_incasso, 1);
    EXPECT_EQ(full.start_date, "2023-01-01");
    EXPECT_EQ(full.receipt_path, "r/1.jpg");

    // Values are not checked beyond their kind.
    EXPECT_TRUE(decodes<TransactionDto>(R"({"id":1,"type":"other","amount":-3,"date":"gisteren"})"));

    // One refusal per line: type missing, id missing, text for a number, a boolean for the 0/1
    // number paid, 2.0 for a whole number, and null for a required text.
    EXPECT_FALSE(decodes<TransactionDto>(R"({"id":1})"));
    EXPECT_FALSE(decodes<TransactionDto>(R"({"type":"expense"})"));
    EXPECT_FALSE(decodes<TransactionDto>(R"({"id":1,"type":"expense","amount":"12.50"})"));
    EXPECT_FALSE(decodes<TransactionDto>(R"({"id":1,"type":"expense","paid":true})"));
    EXPECT_FALSE(decodes<TransactionDto>(R"({"id":1,"type":"expense","categoryId":2.0})"));
    EXPECT_FALSE(decodes<TransactionDto>(R"({"id":1,"type":null})"));
    // Keys match with their letter case: "Amount" is unknown and skipped.
    EXPECT_EQ(decoded<TransactionDto>(R"({"id":1,"type":"expense","Amount":1})").amount, 0.0);

    // In the array form the position decides: 7 goes to id and "income" to type, and the fields
    // after them keep their defaults. "[7]" ends before the required type and is refused.
    EXPECT_EQ(decoded<TransactionDto>(R"([7,"income"])"), transaction(7, "income"));
    EXPECT_FALSE(decodes<TransactionDto>("[7]"));
}

TEST(TransactionRecords, ListsAndMonthAnswer)
{
    // The two forms may be mixed within one list. In the second entry the fourth position is
    // amount, so 4.5 lands there.
    auto all = json::decode_list<TransactionDto>(R"([{"id":1,"type":"expense"},[2,"income",null,4.5]])");
    ASSERT_TRUE(all.ok());
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ(all.value()[1].amount, 4.5);
    // One bad entry, here the one without an id, fails the whole list; the good entry before it is
    // not handed out.
    EXPECT_FALSE(json::decode_list<TransactionDto>(R"([{"id":1,"type":"expense"},{"type":"income"}])").ok());

    // Keys left out give no value for end and an empty list for transactions.
    const auto month = decoded<TransactionListResponse>(R"({"customDay":25,"start":"2024-02-25"})");
    EXPECT_EQ(month.custom_day, 25);
    EXPECT_EQ(month.end, std::nullopt);
    EXPECT_TRUE(month.transactions.empty());
    EXPECT_EQ(decoded<TransactionListResponse>(R"({"transactions":[{"id":1,"type":"expense"}]})")
                  .transactions.size(),
              1u);
    // Leaving transactions out is fine, but null is not an empty list and fails the body.
    EXPECT_FALSE(decodes<TransactionListResponse>(R"({"transactions":null})"));
    // The error sits one level down, a boolean in paid, and still fails the whole answer.
    EXPECT_FALSE(
        decodes<TransactionListResponse>(R"({"transactions":[{"id":1,"type":"expense","paid":true}]})"));

    // The id is required in both forms, so neither "{}" nor "[]" can pass as id 0.
    EXPECT_EQ(decoded<CreateResp>(R"({"id":42})").id, 42);
    EXPECT_EQ(decoded<CreateResp>("[42]").id, 42);
    EXPECT_FALSE(decodes<CreateResp>("{}"));
    EXPECT_FALSE(decodes<CreateResp>("[]"));
}

TEST(CategoryRecords, List)
{
    auto categories = json::decode_list<CategoryDto>(
        R"([{"id":1,"name":"Wonen"},{"id":2,"name":"Eten","color":"#ff5757"}])");
    ASSERT_TRUE(categories.ok());
    // A color left out stays nullopt, so it can be told apart from an empty text.
    EXPECT_EQ(categories.value()[0].color, std::nullopt);
    EXPECT_EQ(categories.value()[1].color, "#ff5757");
    // The second id is the text "3"; digits in quotes are not turned into a number.
    EXPECT_FALSE(json::decode_list<CategoryDto>(R"([{"id":1,"name":"a"},{"id":"3","name":"b"}])").ok());
    EXPECT_FALSE(json::decode_list<CategoryDto>(R"([{"id":1}])").ok());
}

TEST(UserRecords, DetailsLoginAndRefresh)
{
    // No field of UserDetails is required, so an empty object and an empty array both give the
    // default record.
    EXPECT_EQ(decoded<UserDetails>("{}"), UserDetails{});
    EXPECT_EQ(decoded<UserDetails>("[]"), UserDetails{});
    const auto details = decoded<UserDetails>(
        R"({"id":3,"username":"anna","email":"a@b.nl","avatar":"/a.png","customStartDay":40,"accountType":"pro",
            "costCount":12,"incomeCount":2,"isAdmin":true})");
    // No month has 40 days, yet the value is stored as sent: decoding checks the kind and not the
    // range.
    EXPECT_EQ(details.custom_start_day, 40);
    EXPECT_EQ(details.account_type, "pro");
    EXPECT_EQ(details.income_count, 2);
    EXPECT_TRUE(details.is_admin);
    // Here the flag must be a real boolean and 0 is refused, the reverse of paid in
    // TransactionDto, which takes 1 and refuses true.
    EXPECT_FALSE(decodes<UserDetails>(R"({"isAdmin":0})"));
    EXPECT_FALSE(decodes<UserDetails>(R"({"username":null})"));

    EXPECT_EQ(decoded<LoginResponse>("{}"), LoginResponse{});
    // A user of null means the same as no user at all.
    EXPECT_EQ(decoded<LoginResponse>(R"({"success":true,"user":null})").user, std::nullopt);
    const auto login = decoded<LoginResponse>(
        R"({"success":true,"requires2FA":false,"accessToken":"at","refreshToken":"rt","accessTokenExpiresIn":900,
            "refreshTokenExpiresAt":"2030-01-01","user":{"id":8,"username":"u","email":"e","isInviteAccount":true}})");
    ASSERT_TRUE(login.user.has_value());
    EXPECT_EQ(login.user->id, 8);
    EXPECT_TRUE(login.user->is_invite_account);
    // In the object form linkedOwnerId may be left out and reads as no value.
    EXPECT_EQ(login.user->linked_owner_id, std::nullopt);
    EXPECT_EQ(login.access_token_expires_in, 900);
    // The answer that asks for a second factor carries a pending token and its lifetime, and no
    // user.
    const auto pending =
        decoded<LoginResponse>(R"({"requires2FA":true,"pending2faToken":"p","pending2faExpiresIn":300})");
    EXPECT_TRUE(pending.requires2fa);
    EXPECT_EQ(pending.pending2fa_token, "p");
    EXPECT_EQ(pending.pending2fa_expires_in, 300);
    // The user lacks its email. The login fails as a whole instead of coming back with user set to
    // nullopt.
    EXPECT_FALSE(decodes<LoginResponse>(R"({"user":{"id":8,"username":"u"}})"));
    EXPECT_FALSE(decodes<LoginResponse>(R"({"requires2FA":1})"));

    // The array form of the user must spell out linkedOwnerId.
    EXPECT_TRUE(decodes<LoginResponse>(R"({"user":[8,"u","e",false,null]})"));
    EXPECT_FALSE(decodes<LoginResponse>(R"({"user":[8,"u","e",false]})"));

    // All four values are needed in both forms, and both forms must give an equal record.
    const auto refresh = decoded<RefreshResponse>(
        R"({"accessToken":"a","refreshToken":"r","accessTokenExpiresIn":60,"refreshTokenExpiresAt":"x"})");
    EXPECT_EQ(refresh, (RefreshResponse{"a", "r", 60, "x"}));
    EXPECT_EQ(decoded<RefreshResponse>(R"(["a","r",60,"x"])"), refresh);
    EXPECT_FALSE(
        decodes<RefreshResponse>(R"({"accessToken":"a","refreshToken":"r","accessTokenExpiresIn":60})"));
    EXPECT_FALSE(decodes<RefreshResponse>(R"(["a","r",60])"));
}

TEST(ApiErrorRecords, MessageOfARefusal)
{
    // A message of nullopt means that the body yields no text to show.
    struct Case {
        const char* body;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {R"({"error":"Ongeldig wachtwoord","code":17})",
         std::nullopt}, // a code of the wrong kind fails the body
        {R"({"error":"Ongeldig wachtwoord","code":"AUTH"})", "Ongeldig wachtwoord"},
        {R"({"error":"Bestaat niet","detail":{"x":[1]}})", "Bestaat niet"},
        {R"({"code":"X"})", std::nullopt},
        {R"({"error":null})", std::nullopt},
        {R"({"error":404})", std::nullopt},
        {R"({"error":"a","error":"a"})", std::nullopt},
        {"<html><body>502 Bad Gateway</body></html>", std::nullopt},
        {"", std::nullopt},
        {R"({"error":""})", ""},
    };
    // An empty error text is still a text, so {"error":""} gives "" and not nullopt. A body that
    // is not JSON, or that names error twice, gives nullopt even where a text could be seen in it.
    for (const auto& c : cases) {
        EXPECT_EQ(api_error_message(c.body), c.message) << c.body;
    }
}

TEST(ForecastRecords, DefaultsAndStrictness)
{
    EXPECT_EQ(decoded<YearForecast>("{}"), YearForecast{});
    const auto forecast = decoded<YearForecast>(
        R"({"months":[{"month":1,"income":100,"expenses":50.5,"savings":10,"net":39.5},{"month":2}],
            "categoryBreakdown":[{"name":"Wonen","color":"#123456","total":800}],
            "yearTotals":{"totalIncome":1200,"totalExpenses":600,"totalSavings":100,"totalNet":500,"savingsRate":8},
            "avgNet":41.25})");
    ASSERT_EQ(forecast.months.size(), 2u);
    // The second month names only its number; its amounts must be 0 and not carried over from the
    // first month.
    EXPECT_EQ(forecast.months[1].month, 2);
    EXPECT_EQ(forecast.months[1].income, 0.0);
    EXPECT_EQ(forecast.months[1].net, 0.0);
    EXPECT_EQ(forecast.category_breakdown[0].total, 800.0);
    EXPECT_EQ(forecast.year_totals.savings_rate, 8);
    // The body has no previousYear, which gives the default record. Null in its place is refused
    // further down.
    EXPECT_EQ(forecast.previous_year, PreviousYear{});
    EXPECT_EQ(forecast.avg_net, 41.25);
    EXPECT_EQ(decoded<YearForecast>(R"({"previousYear":{"totalIncome":5}})").previous_year.total_income, 5.0);

    // Month 13 is accepted because only the kind counts, while 3.0 and 3.5 are refused because
    // month is a whole number. The same holds for a savingsRate of 12.5.
    EXPECT_TRUE(decodes<YearForecast>(R"({"months":[{"month":13}]})"));
    EXPECT_FALSE(decodes<YearForecast>(R"({"yearTotals":null})"));
    EXPECT_FALSE(decodes<YearForecast>(R"({"previousYear":null})"));
    EXPECT_FALSE(decodes<YearForecast>(R"({"months":[{"month":1},{"month":3.0}]})"));
    EXPECT_FALSE(decodes<YearForecast>(R"({"months":[{"month":3.5}]})"));
    EXPECT_FALSE(decodes<YearForecast>(R"({"yearTotals":{"savingsRate":12.5}})"));
}

TEST(InsightRecords, HealthAndSmartInsights)
{
    const auto health = decoded<FinancialHealth>(R"({"score":250,"labelKey":"good"})");
    // A score of 250 is neither refused nor cut down.
    EXPECT_EQ(health.score, 250);
    EXPECT_TRUE(health.factors.empty());
    const auto factors =
        decoded<FinancialHealth>(R"({"factors":[{"key":"buffer","score":40,"label":"Buffer"}]})");
    ASSERT_EQ(factors.factors.size(), 1u);
    // The fourth member was not in the body and must be nullopt.
    EXPECT_EQ(factors.factors[0], (HealthFactor{"buffer", 40, "Buffer", std::nullopt}));
    EXPECT_FALSE(decodes<FinancialHealth>(R"({"score":"80"})"));

    EXPECT_TRUE(decoded<InsightsResponse>("{}").insights.empty());
    const auto insights = decoded<InsightsResponse>(R"({"insights":[{"text":"Goed bezig"}]})");
    ASSERT_EQ(insights.insights.size(), 1u);
    EXPECT_EQ(insights.insights[0], (SmartInsight{std::nullopt, "Goed bezig", std::nullopt}));
}

TEST(SavingsRecords, Goals)
{
    EXPECT_TRUE(decoded<SavingsGoalsResponse>("{}").goals.empty());
    const auto savings = decoded<SavingsGoalsResponse>(
        R"({"goals":[{"id":1,"name":"Vakantie","currentAmount":250,"targetAmount":1000,"deadline":"2025-06-01T00:00:00Z",
            "status":"completed"}],"sparenTotal":250})");
    ASSERT_EQ(savings.goals.size(), 1u);
    EXPECT_EQ(savings.goals[0].current_amount, 250.0);
    // The deadline is kept as the text that was sent, time part included; nothing parses it as a
    // date.
    EXPECT_EQ(savings.goals[0].deadline, "2025-06-01T00:00:00Z");
    EXPECT_EQ(savings.sparen_total, 250.0);
    // An id alone does not make a goal, and the incomplete goal fails the whole answer.
    EXPECT_FALSE(decodes<SavingsGoalsResponse>(R"({"goals":[{"id":1}]})"));
    EXPECT_FALSE(decodes<SavingsGoalsResponse>(R"({"sparenTotal":"250"})"));
}

TEST(ReceiptRecords, ListUploadAndScan)
{
    // The second entry is the array form with just the transaction id, the one value a receipt
    // cannot do without.
    auto receipts = json::decode_list<ReceiptItemDto>(R"([{"transactionId":4,"amount":12.5},[5]])");
    ASSERT_TRUE(receipts.ok());
    EXPECT_FALSE(receipts.value()[0].is_pdf);
    EXPECT_EQ(receipts.value()[1].transaction_id, 5);
    // Unlike the amount of a transaction, the amount of a receipt may be left out but may not be
    // null.
    EXPECT_FALSE(
        json::decode_list<ReceiptItemDto>(R"([{"transactionId":4},{"transactionId":5,"amount":null}])").ok());
    EXPECT_FALSE(json::decode_list<ReceiptItemDto>(R"([{"transactionId":4,"isPDF":1}])").ok());
    EXPECT_TRUE(json::decode_list<ReceiptItemDto>(R"([{"transactionId":4,"isPDF":true}])")->at(0).is_pdf);

    EXPECT_EQ(decoded<UploadReceiptResponse>(R"({"itemsCount":3})").items_count, 3);
    // A missing itemsCount reads as 0, so the count alone does not show whether the service sent
    // one.
    EXPECT_EQ(decoded<UploadReceiptResponse>(R"({"success":true})").items_count, 0);
    EXPECT_FALSE(decodes<UploadReceiptResponse>(R"({"itemsCount":3.0})"));

    // Null leaves these fields without a value; amount must not turn into 0 here, as it does for a
    // transaction.
    const auto nothing = decoded<AiScanResult>(R"({"amount":null,"items":null})");
    EXPECT_EQ(nothing.amount, std::nullopt);
    EXPECT_EQ(nothing.items, std::nullopt);
    const auto scan = decoded<AiScanResult>(
        R"({"amount":4.5,"date":"2024-05-01","businessName":"Bakker","items":[{"name":"Brood","price":2.25},{"name":"Kaas"}]})");
    EXPECT_EQ(scan.amount, 4.5);
    EXPECT_EQ(scan.business_name, "Bakker");
    // The items are kept as plain JSON, so the entry without a price passes unchanged.
    EXPECT_EQ(scan.items, nlohmann::json::parse(R"([{"name":"Brood","price":2.25},{"name":"Kaas"}])"));
    EXPECT_FALSE(decodes<AiScanResult>(R"({"amount":"4.50"})"));
}

TEST(ActivityRecords, Feed)
{
    const auto feed = decoded<ActivityResponse>(
        R"({"activities":[{"type":"tx","titleKey":"added","by":"Anna"},{"titleParams":"los","detailParams":{"n":[1]}}]})");
    ASSERT_EQ(feed.activities.size(), 2u);
    // titleParams may hold any JSON. Left out it is a JSON null, and "los" stays a plain text.
    EXPECT_TRUE(feed.activities[0].title_params.is_null());
    EXPECT_EQ(feed.activities[1].title_params, "los");
    EXPECT_EQ(feed.activities[1].detail_params, nlohmann::json::parse(R"({"n":[1]})"));
    EXPECT_TRUE(decoded<ActivityResponse>("{}").activities.empty());
    // A repeated key inside one activity fails the whole feed.
    EXPECT_FALSE(decodes<ActivityResponse>(R"({"activities":[{"titleKey":"a","titleKey":"a"}]})"));
}

} // namespace
} // namespace tellura
