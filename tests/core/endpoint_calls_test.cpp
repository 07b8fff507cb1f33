/*
 * Checks the endpoint functions against a fake service: what each call sends, and what it makes of
 * a success, a refusal and a 401 that a token refresh does not cure. The ordinary calls are rows
 * of one table, and a single test runs each row through those three answers, with results reduced
 * to text so that they compare alike. The fixture signs an account in on the fake service and
 * shares one token store and one client between the rows, so tokens renewed by one row are used by
 * the next. Separate tests cover uploads whose refresh takes an unusual course, refused picture
 * paths, file name escaping, reading a receipt file and writing amounts.
 */
#include "core/api/api_client.hpp"
#include "core/api/endpoints/account.hpp"
#include "core/api/endpoints/activity.hpp"
#include "core/api/endpoints/categories.hpp"
#include "core/api/endpoints/insights.hpp"
#include "core/api/endpoints/receipts.hpp"
#include "core/api/endpoints/savings.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/api/endpoints/user.hpp"
#include "core/support/scratch_folder.hpp"
#include "fake_service/fake_service.hpp"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace tellura::api {
namespace {

using testing::FakeService;
using testing::LoggedRequest;
using testing::ScriptedResponse;
using Json = nlohmann::json;

constexpr std::int64_t kBigId = 9'000'000'000; // above 32 bits: must reach the path whole
constexpr const char* kRefreshPath = "/auth/mobile/refresh";

// A call's success reduced to a text, so one table can hold calls of every result type.
using Outcome = Result<std::string, ApiErrorKind>;

// For calls that return a decoded value. describe runs only on success, so it may read the value
// freely; an error passes through unchanged and can still be compared as an ApiErrorKind.
template <typename T, typename Describe> Outcome summarise(Result<T, ApiErrorKind> result, Describe describe)
{
    if (!result) {
        return fail(result.error());
    }
    return std::string(describe(result.value()));
}

// For calls that succeed without a value. The fixed word "done" shows that the call succeeded and
// that nothing was read from the answer.
Outcome summarise(Status<ApiErrorKind> result)
{
    if (!result) {
        return fail(result.error());
    }
    return std::string("done");
}

// For calls whose value is already text, such as a message or the picture bytes, which the table
// then compares as they are.
Outcome summarise(Result<std::string, ApiErrorKind> result)
{
    return result;
}

// Joins the ids with commas in the order received, so a lost, added or reordered item changes the
// text: ids 3 and 4 give "3,4", an empty list gives "". The separator depends on text being empty,
// which holds only before the first item.
template <typename List> std::string ids(const List& list)
{
    std::string text;
    for (const auto& item : list) {
        text += (text.empty() ? "" : ",") + std::to_string(item.id);
    }
    return text;
}

// How a call turns a refusal into a failure.
enum class Rule {
    Typed,      // the service's "error", else "HTTP {status}"; 401 after the resend is Unauthorized
    Status,     // "HTTP {status}" whatever the body; a 401 after the resend too
    Occurrence, // as Status, but 401 is Unauthorized
    Message,    // the service's "error", else "Er ging iets mis."; 401 is Unauthorized
    Picture,    // "kon afbeelding niet laden"; no refresh on 401
};

// One endpoint call with its expected request and results. The test runs call three times per row,
// against a success, a 400 and a 401, so call has to be repeatable and must build its input anew
// each time.
struct CallCase {
    const char* name;
    const char* method;
    // Also the key for scripting the answer and for finding the logged requests. A call that sends
    // another path or query therefore misses its scripted answer and is not counted.
    std::string target;       // path and query exactly as sent
    std::optional<Json> body; // the exact JSON body; none: no body (or a multipart form)
    Rule rule;
    std::function<Outcome(ApiClient&)> call;
    ScriptedResponse answer; // a success answer
    std::string result;      // what the call makes of it
    // Checks the parts of a multipart form. It is consulted only when body is empty, so a row that
    // sets both would have its form left unchecked on success. Rows without a form leave it null.
    std::function<void(const LoggedRequest&)> check_form = nullptr;
};

// Checks one part of a multipart form by position, so the order of the parts is tested too. With
// the defaults, a plain field must carry neither a file name nor a content type.
void expect_part(const LoggedRequest& request, std::size_t index, const std::string& name,
                 const std::string& bytes, const std::string& file_name = {},
                 const std::string& content_type = {})
{
    // Guards the indexing below. A fatal assertion leaves only this helper, so the caller goes on
    // to its next part.
    ASSERT_LT(index, request.parts.size());
    const auto& part = request.parts[index];
    EXPECT_EQ(part.name, name);
    EXPECT_EQ(part.bytes, bytes);
    EXPECT_EQ(part.filename, file_name);
    EXPECT_EQ(part.content_type, content_type);
}

// A signed-in client against a fake service, new for each test. Members are destroyed in reverse
// order of declaration, so the client goes first, then the store, and the service and scratch
// folder outlive both.
class EndpointCallsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tokens are issued for this account by the service itself, so it knows the refresh
        // token the client will later present. With made-up tokens the refresh half of the tests
        // could not succeed.
        user_id_ =
            svc_.state().add_account({.username = "anna", .email = "a@x.test", .password = "pw-anna-1234"});
        const auto tokens = svc_.state().issue_tokens(user_id_);
        // The session file lies in the scratch folder, which keeps each test away from a real
        // session and from the other tests.
        store_ = auth::TokenStore::load_from(scratch_.path() / "session.bin");
        ASSERT_TRUE(store_->set_tokens(tokens.access_token, tokens.refresh_token, 1, user_id_).ok());
        client_ = std::make_shared<ApiClient>(store_, svc_.base_url());
    }

    // The answer to every request of the case's target, the stateful service answering the rest (refresh).
    void answer_with(const CallCase& c, ScriptedResponse answer)
    {
        svc_.clear_routes();
        svc_.clear_requests();
        svc_.on(c.method, c.target, std::move(answer));
    }

    // The logged requests that match both method and target, in the order of the log. Refresh
    // requests go to another path and drop out, so the size is the number of attempts of the call
    // itself, and index 1 is the resend.
    std::vector<LoggedRequest> requests_of(const CallCase& c) const
    {
        std::vector<LoggedRequest> found;
        for (auto& request : svc_.requests()) {
            if (request.target == c.target && request.method == c.method) {
                found.push_back(request);
            }
        }
        return found;
    }

    test::ScratchFolder scratch_;
    FakeService svc_;
    std::int64_t user_id_ = 0;
    std::shared_ptr<auth::TokenStore> store_;
    std::shared_ptr<ApiClient> client_;
};

// The table of calls. Answers are often sparse or odd on purpose: the withdrawal answers with a
// number as "message", which must not be shown as text, so the result is the default
// "Opgeslagen.". A new endpoint needs a row here to have its request, refusal and 401 handling
// checked.
std::vector<CallCase> every_call()
{
    // Shared by the rows that read transactions. The large id must also survive decoding: cut to
    // 32 bits, it would no longer read "9000000000" in the results.
    const Json transaction = {{"id", kBigId}, {"type", "expense"}, {"amount", 12.5}};
    std::vector<CallCase>
        cases =
            {
                // --- Transactions
                {"list_transactions", "GET", "/api/transactions?year=2025&month=3", std::nullopt, Rule::Typed,
                 [](ApiClient& c) {
                     return summarise(list_transactions(c, 2025, 3),
                                      [](const TransactionListResponse& r) { return ids(r.transactions); });
                 },
                 ScriptedResponse::json(200, {{"transactions", {transaction}}}), "9000000000"},
                {"list_all_transactions", "GET", "/api/transactions/all?includeArchived=1", std::nullopt,
                 Rule::Typed,
                 [](ApiClient& c) {
                     // The call takes no filter, yet the expected target has includeArchived=1, so
                     // archived transactions are always asked for. The answer here is a bare
                     // array, whereas the monthly list wraps it in "transactions".
                     return summarise(list_all_transactions(c), [](const auto& list) { return ids(list); });
                 },
                 ScriptedResponse::json(200, {transaction, {{"id", 2}, {"type", "income"}}}), "9000000000,2"},
                {"get_transaction", "GET", "/api/transactions/9000000000", std::nullopt, Rule::Typed,
                 [](ApiClient& c) {
                     return summarise(get_transaction(c, kBigId), [](const TransactionDto& t) {
                         return std::to_string(t.id) + " " + t.type;
                     });
                 },
                 ScriptedResponse::json(200, transaction), "9000000000 expense"},
                {"create_transaction", "POST", "/api/transactions",
                 Json{{"type", "income"},
                      {"description", "Salaris"},
                      {"amount", 2500.75},
                      {"date", "2025-03-01"},
                      {"recurrenceInterval", "maandelijks"},
                      {"categoryId", nullptr}},
                 Rule::Typed,
                 [](ApiClient& c) {
                     // The last field, the category, is left empty. The expected body has
                     // "categoryId": null, so the key must be sent and not dropped.
                     const TransactionCreateRequest body{"income",     "Salaris",     2500.75,
                                                         "2025-03-01", "maandelijks", {}};
                     return summarise(create_transaction(c, body),
                                      [](std::int64_t id) { return std::to_string(id); });
                 },
                 ScriptedResponse::json(201, {{"id", kBigId}}), "9000000000"},
                {"update_transaction, recurrence unchanged", "PUT", "/api/transactions/9000000000",
                 Json{{"description", "Huur"}, {"amount", 950.0}, {"date", "2025-03-01"}, {"categoryId", 4}},
                 Rule::Status,
                 [](ApiClient& c) {
                     // An empty recurrence leaves its key out of the body, which is how
                     // "unchanged" is told to the service. The amount is given as the integer 950
                     // but must be written as 950.0. The 200 answer carries an "error" text to
                     // show that the status alone decides success.
                     return summarise(update_transaction(
                         c, kBigId, TransactionUpdateRequest{"Huur", 950, "2025-03-01", 4, {}}));
                 },
                 ScriptedResponse::json(200, {{"error", "ignored"}}), "done"},
                {"update_transaction, recurrence changed", "PUT", "/api/transactions/9000000000",
                 Json{{"description", "Huur"},
                      {"amount", 950.5},
                      {"date", "2025-03-01"},
                      {"categoryId", nullptr},
                      {"recurrenceInterval", "kwartaal"}},
                 Rule::Status,
                 [](ApiClient& c) {
                     // The two optional fields differ: an empty category is sent as null, while
                     // the recurrence key appears only because it has a value here. Treating both
                     // alike would break this row or the one before it.
                     return summarise(update_transaction(
                         c, kBigId, TransactionUpdateRequest{"Huur", 950.5, "2025-03-01", {}, "kwartaal"}));
                 },
                 ScriptedResponse::empty(204), "done"},
                {"delete_transaction", "DELETE", "/api/transactions/9000000000", std::nullopt, Rule::Status,
                 [](ApiClient& c) { return summarise(delete_transaction(c, kBigId)); },
                 ScriptedResponse::empty(200), "done"},
                {"archive_transaction", "PUT", "/api/transactions/42/archive", Json{{"isArchived", 1}},
                 Rule::Status, [](ApiClient& c) { return summarise(archive_transaction(c, 42, true)); },
                 ScriptedResponse::empty(200), "done"},
                {"archive_transaction, restore", "PUT", "/api/transactions/42/archive",
                 Json{{"isArchived", 0}}, Rule::Status,
                 [](ApiClient& c) { return summarise(archive_transaction(c, 42, false)); },
                 ScriptedResponse::empty(200), "done"},
                {"set_occurrence_status, due", "PUT", "/api/transactions/42/occurrence",
                 Json{{"occurrenceDate", "2025-03-01"}, {"status", "due"}}, Rule::Occurrence,
                 [](ApiClient& c) { return summarise(set_occurrence_status(c, 42, "2025-03-01", false)); },
                 ScriptedResponse::empty(200), "done"},
                {"set_occurrence_status, paid", "PUT", "/api/transactions/9000000000/occurrence",
                 Json{{"occurrenceDate", "2025-03-01"}, {"status", "paid"}}, Rule::Occurrence,
                 [](ApiClient& c) { return summarise(set_occurrence_status(c, kBigId, "2025-03-01", true)); },
                 ScriptedResponse::empty(200), "done"},
                // --- Savings goals
                {"list_savings_goals", "GET", "/api/savings-goals", std::nullopt, Rule::Typed,
                 [](ApiClient& c) {
                     return summarise(list_savings_goals(c), [](const auto& l) { return ids(l); });
                 },
                 ScriptedResponse::json(200,
                                        {{"goals", {{{"id", 7}, {"name", "Fiets"}}}}, {"sparenTotal", 10.5}}),
                 "7"},
                {"create_savings_goal", "POST", "/api/savings-goals",
                 Json{{"name", "Fiets"},
                      {"targetAmount", 800.0},
                      {"icon", "piggy-bank"},
                      {"color", "#00B2B8"}},
                 Rule::Message,
                 [](ApiClient& c) {
                     // Only name and amount are given, so the icon and colour in the expected body
                     // are the defaults of the request type. The empty deadline is left out and
                     // not sent as null.
                     return summarise(create_savings_goal(c, SavingsGoalCreateRequest{"Fiets", 800.0}));
                 },
                 ScriptedResponse::json(201, {{"message", "Spaardoel aangemaakt."}}),
                 "Spaardoel aangemaakt."},
                {"create_savings_goal, with deadline", "POST", "/api/savings-goals",
                 Json{{"name", "Reis"},
                      {"targetAmount", 1500.0},
                      {"icon", "piggy-bank"},
                      {"color", "#00B2B8"},
                      {"deadline", "2026-06-30"}},
                 Rule::Message,
                 [](ApiClient& c) {
                     // Setting the deadline adds its key to the same body. The answer has no
                     // "message", so the call supplies "Opgeslagen." itself.
                     SavingsGoalCreateRequest body{"Reis", 1500.0};
                     body.deadline = "2026-06-30";
                     return summarise(create_savings_goal(c, body));
                 },
                 ScriptedResponse::json(200, {{"success", true}}), "Opgeslagen."},
                {"delete_savings_goal", "DELETE", "/api/savings-goals/9000000000", std::nullopt, Rule::Status,
                 [](ApiClient& c) { return summarise(delete_savings_goal(c, kBigId)); },
                 ScriptedResponse::empty(200), "done"},
                {"add_funds_to_savings_goal", "POST", "/api/savings-goals/7/add-funds",
                 Json{{"amount", 12.5}}, Rule::Message,
                 [](ApiClient& c) { return summarise(add_funds_to_savings_goal(c, 7, 12.5)); },
                 ScriptedResponse::json(200, {{"message", "Gestort."}}), "Gestort."},
                {"withdraw_from_savings_goal", "POST", "/api/savings-goals/7/withdraw",
                 Json{{"amount", 12.5}}, Rule::Message,
                 [](ApiClient& c) { return summarise(withdraw_from_savings_goal(c, 7, 12.5)); },
                 ScriptedResponse::json(200, {{"message", 3}}), "Opgeslagen."},
                // --- Insights, forecast, health
                {"get_year_forecast", "GET", "/api/forecast/inzicht?year=2024", std::nullopt, Rule::Typed,
                 [](ApiClient& c) {
                     // An empty object must decode as a forecast with no months, not as a decode
                     // failure.
                     return summarise(get_year_forecast(c, 2024), [](const YearForecast& f) {
                         return std::to_string(f.months.size()) + " months";
                     });
                 },
                 ScriptedResponse::json(200, Json::object()), "0 months"},
                {"get_financial_health", "GET", "/api/financial-health", std::nullopt, Rule::Typed,
                 [](ApiClient& c) {
                     return summarise(get_financial_health(c),
                                      [](const FinancialHealth& h) { return std::to_string(h.score); });
                 },
                 ScriptedResponse::json(200, {{"score", 72}, {"labelKey", "good"}}), "72"},
                {"get_insights", "GET", "/api/transactions/insights?year=-1", std::nullopt, Rule::Typed,
                 [](ApiClient& c) {
                     // The negative year goes into the query unchanged. The two empty objects must
                     // still count as two insights, so missing fields in an item do not drop it or
                     // fail the list.
                     return summarise(get_insights(c, -1),
                                      [](const auto& l) { return std::to_string(l.size()); });
                 },
                 ScriptedResponse::json(200, {{"insights", {Json::object(), Json::object()}}}), "2"},
                // --- Receipts
                {
                    "list_receipts", "GET", "/api/receipts/list", std::nullopt, Rule::Typed,
                    [](ApiClient& c) {
                        // The answer is a bare array with one receipt. at(0) throws if decoding
                        // lost it, where plain indexing would read outside the list.
                        return summarise(list_receipts(c), [](const auto& l) {
                            return std::to_string(l.at(0).transaction_id);
                        });
                    },
                    ScriptedResponse::json(200, {{{"transactionId", kBigId}, {"amount", 4.5}}}),
                    "9000000000"},
                {"delete_receipt", "DELETE", "/api/receipts/9000000000", std::nullopt, Rule::Status,
                 [](ApiClient& c) { return summarise(delete_receipt(c, kBigId)); },
                 ScriptedResponse::empty(200), "done"},
                {"fetch_receipt_picture", "GET", "/api/receipts/thumbs/42.jpg", std::nullopt, Rule::Picture,
                 [](ApiClient& c) { return summarise(fetch_receipt_picture(c, "thumbs/42.jpg")); },
                 ScriptedResponse::text(200, "JPEG-BYTES", "image/jpeg"), "JPEG-BYTES"},
                {"scan_receipt", "POST", "/api/receipts/scan-ai", std::nullopt, Rule::Typed,
                 [](ApiClient& c) {
                     // The service receives the file under the part name "image" even when it is a
                     // PDF; the content type follows from the extension of the file name. The "?"
                     // would show up in the result if the business name were not decoded.
                     return summarise(scan_receipt(c, "%PDF-1.4", "scan.pdf"),
                                      [](const AiScanResult& r) { return r.business_name.value_or("?"); });
                 },
                 ScriptedResponse::json(200, {{"businessName", "Bakker"}, {"amount", 4.5}}), "Bakker",
                 [](const LoggedRequest& r) {
                     // Exactly one part: a scan sends the file and no fields with it.
                     ASSERT_EQ(r.parts.size(), 1u);
                     expect_part(r, 0, "image", "%PDF-1.4", "scan.pdf", "application/pdf");
                 }},
                {"upload_receipt, with the scan's values", "POST", "/api/receipts/upload", std::nullopt,
                 Rule::Typed,
                 [](ApiClient& c) {
                     // Each optional value is filled in, to show how it is written as form text:
                     // the amount 12.5 becomes "12.50" and the items become compact JSON. The file
                     // name is in capitals because the extension must be recognised in either
                     // case.
                     ReceiptUploadInput input{
                         "PNG-BYTES", "BON.PNG",    "Bakker",
                         12.5,        "2025-03-01", Json::array({{{"name", "Brood"}, {"price", 2.5}}})};
                     // An answer without a transaction id would give "0", which cannot be mistaken
                     // for the expected id.
                     return summarise(upload_receipt(c, input), [](const UploadReceiptResponse& r) {
                         return std::to_string(r.transaction_id.value_or(0));
                     });
                 },
                 ScriptedResponse::json(200, {{"success", true}, {"transactionId", kBigId}}), "9000000000",
                 [](const LoggedRequest& r) {
                     // The count comes first, so an extra part fails here even if the five
                     // expected ones are right.
                     ASSERT_EQ(r.parts.size(), 5u);
                     expect_part(r, 0, "receipt", "PNG-BYTES", "BON.PNG", "image/png");
                     expect_part(r, 1, "description", "Bakker");
                     expect_part(r, 2, "amount", "12.50");
                     expect_part(r, 3, "date", "2025-03-01");
                     expect_part(r, 4, "items", R"([{"name":"Brood","price":2.5}])");
                 }},
                {"upload_receipt, file only", "POST", "/api/receipts/upload", std::nullopt, Rule::Typed,
                 [](ApiClient& c) {
                     // The empty description, missing amount, empty date and null items must each
                     // leave their part out, so that only the file remains. The name has no
                     // extension, and the content type then falls back to image/jpeg.
                     ReceiptUploadInput input{"JPEG-BYTES", "foto", "", std::nullopt, "", Json(nullptr)};
                     return summarise(upload_receipt(c, input),
                                      [](const UploadReceiptResponse& r) { return r.success ? "ok" : "no"; });
                 },
                 ScriptedResponse::json(200, {{"success", true}}), "ok",
                 [](const LoggedRequest& r) {
                     ASSERT_EQ(r.parts.size(), 1u);
                     expect_part(r, 0, "receipt", "JPEG-BYTES", "foto", "image/jpeg");
                 }},
                // --- Account and activity
                {"update_email", "POST", "/api/updateEmail",
                 Json{{"currentPassword", " geheim "}, {"email", "nieuw@x.test"}}, Rule::Message,
                 [](ApiClient& c) { return summarise(update_email(c, "nieuw@x.test", " geheim ")); },
                 ScriptedResponse::json(200, {{"success", true}}), "Opgeslagen."},
                {"update_password", "POST", "/api/updatePassword",
                 Json{{"newPassword", "een-lang-wachtwoord"}, {"oldPassword", "oud"}}, Rule::Message,
                 [](ApiClient& c) { return summarise(update_password(c, "oud", "een-lang-wachtwoord")); },
                 ScriptedResponse::json(200, {{"message", "Wachtwoord gewijzigd."}}),
                 "Wachtwoord gewijzigd."},
                {"set_custom_period", "POST", "/api/setCustomPeriod", Json{{"startDay", 15}}, Rule::Message,
                 [](ApiClient& c) { return summarise(set_custom_period(c, 15)); },
                 ScriptedResponse::json(200, {{"message", "Periode ingesteld."}}), "Periode ingesteld."},
                {"list_activity", "GET", "/api/activity?limit=100", std::nullopt, Rule::Typed,
                 [](ApiClient& c) {
                     // The limit of 100 is not passed here, so it comes from the call itself. An
                     // answer without a list counts as no activity.
                     return summarise(list_activity(c),
                                      [](const auto& l) { return std::to_string(l.size()); });
                 },
                 ScriptedResponse::json(200, Json::object()), "0"},
                // --- User and categories
                {
                    "get_user_details", "GET", "/api/userDetails", std::nullopt, Rule::Typed,
                    [](ApiClient& c) {
                        // Dereferences the optional start day directly, which is valid because the
                        // scripted answer contains one. An answer for this row must keep that
                        // field.
                        return summarise(get_user_details(c), [](const UserDetails& u) {
                            return u.username + " " + std::to_string(*u.custom_start_day);
                        });
                    },
                    ScriptedResponse::json(200, {{"id", 7}, {"username", "anna"}, {"customStartDay", 25}}),
                    "anna 25"},
                {"list_categories", "GET", "/api/categories", std::nullopt, Rule::Typed,
                 [](ApiClient&
                        c) { return summarise(list_categories(c), [](const auto& l) { return ids(l); }); },
                 ScriptedResponse::json(200, {{{"id", 3}, {"name", "Wonen"}}, {{"id", 4}, {"name", "Eten"}}}),
                 "3,4"},
            };
    return cases;
}

// The error expected for a 400 with the body {"error": "Nee."}. Only Typed and Message take the
// text from the body; Status and Occurrence show the status, and Picture has its fixed text.
ApiErrorKind refusal_of(Rule rule)
{
    switch (rule) {
    case Rule::Typed:
    case Rule::Message:
        return ApiErrorKind::server(400, "Nee.");
    case Rule::Status:
    case Rule::Occurrence:
        return ApiErrorKind::server(400, "HTTP 400");
    case Rule::Picture:
        return ApiErrorKind::server(400, "kon afbeelding niet laden");
    }
    // Not reached for the five rules, since each returns above; it gives the function a value on
    // the remaining path.
    return ApiErrorKind::unauthorized();
}

// The error expected when the answer is still 401 at the end. Typed, Occurrence and Message share
// the default branch; this is the one place where Occurrence departs from Status, which keeps 401
// as an ordinary server error.
ApiErrorKind lasting_401_of(Rule rule)
{
    switch (rule) {
    case Rule::Status:
        return ApiErrorKind::server(401, "HTTP 401");
    case Rule::Picture:
        return ApiErrorKind::server(401, "kon afbeelding niet laden");
    default:
        return ApiErrorKind::unauthorized();
    }
}

TEST_F(EndpointCallsTest, EveryCallSendsItsRequestAndAppliesItsResultRule)
{
    // The rows run in order on one client and one store. Each row except the picture ends with a
    // refresh, so the next row starts with renewed tokens and also shows that the session outlived
    // the 401.
    for (const CallCase& c : every_call()) {
        SCOPED_TRACE(c.name);

        // Success: the request as sent, and what the call makes of the answer.
        answer_with(c, c.answer);
        // Read before the call, so the header is compared with the token that was stored when the
        // request was made, and not with one the call might have stored meanwhile.
        const std::string token = store_->access_token().value();
        const Outcome done = c.call(*client_);
        ASSERT_TRUE(done.ok()) << done.error().log_text();
        EXPECT_EQ(done.value(), c.result);
        auto sent = requests_of(c);
        // A success must take one request. This also guards the indexing of sent below.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].header("Authorization"), "Bearer " + token);
        // JSON bodies are compared exactly and forms by their parts, since the multipart boundary
        // is not fixed. A row with neither must send an empty body. Json keeps object keys sorted,
        // so the order in which a row writes its keys does not matter.
        if (c.body) {
            // Compared as text: 1 and 1.0 are equal JSON values but not the same body.
            EXPECT_EQ(sent[0].body, c.body->dump());
            EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
        } else if (c.check_form) {
            EXPECT_TRUE(sent[0].header("Content-Type").starts_with("multipart/form-data; boundary="));
            c.check_form(sent[0]);
        } else {
            EXPECT_EQ(sent[0].body, "");
        }

        // A refusal whose body carries a message.
        answer_with(c, ScriptedResponse::json(400, {{"error", "Nee."}}));
        // The same call again, now refused. The rule of the row decides whether "Nee." reaches the
        // error or is replaced by a fixed text.
        const Outcome refused = c.call(*client_);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error(), refusal_of(c.rule));

        // A 401 that outlasts the refresh: one refresh and one resend, pictures excepted.
        answer_with(c, ScriptedResponse::json(401, {{"error", "Niet geautoriseerd."}}));
        // The 401 is scripted only for the target of the call, so the refresh request in between
        // is answered normally and succeeds. The resend then meets the same 401, and the call must
        // stop there instead of refreshing again.
        const Outcome lost = c.call(*client_);
        ASSERT_FALSE(lost.ok());
        EXPECT_EQ(lost.error(), lasting_401_of(c.rule));
        const bool refreshes = c.rule != Rule::Picture;
        // Two requests with one refresh show a single retry. For a picture it is one request and
        // no refresh, since its 401 is final.
        EXPECT_EQ(requests_of(c).size(), refreshes ? 2u : 1u);
        EXPECT_EQ(svc_.count("POST", kRefreshPath), refreshes ? 1u : 0u);
        if (refreshes) {
            // The resend must carry the token the refresh has just stored. Sending the old one
            // again would give the same counts, so only this check tells the two apart.
            EXPECT_EQ(requests_of(c)[1].header("Authorization"), "Bearer " + store_->access_token().value());
            if (c.check_form) {
                c.check_form(requests_of(c)[1]); // rebuilt whole for the second attempt
            }
        }
    }
}

TEST_F(EndpointCallsTest, ReceiptUploadRefreshesWithTheTokenStoredAfterTheRefusal)
{
    // Another request renews the session while the upload waits for its 401: the upload must not take that
    // renewed token for its own fresh one, since it was not the one the service refused.
    const auto other = svc_.state().issue_tokens(user_id_);
    bool first = true;
    svc_.on_call(
        "POST", "/api/receipts/upload", [&](const LoggedRequest&) -> std::optional<ScriptedResponse> {
            // The exchange returns true once: the first upload gets the 401 and later ones
            // succeed. A fixed route could not change its answer or touch the store in between.
            if (std::exchange(first, false)) {
                (void)store_->set_refreshed_tokens(store_->generation(), store_->refresh_token().value(),
                                                   other.access_token, 1, other.refresh_token);
                return ScriptedResponse::json(401, {{"error", "Niet geautoriseerd."}});
            }
            return ScriptedResponse::json(200, {{"success", true}});
        });

    auto uploaded = upload_receipt(*client_, ReceiptUploadInput{"B", "bon.webp"});
    ASSERT_TRUE(uploaded.ok()) << uploaded.error().log_text();
    // Had the upload simply resent with the token it found in the store, this count would be 0,
    // although the upload itself would still succeed.
    EXPECT_EQ(svc_.count("POST", kRefreshPath), 1u);
    const auto second = svc_.last_request("POST", "/api/receipts/upload");
    EXPECT_EQ(second->header("Authorization"), "Bearer " + store_->access_token().value());
    // The store must have moved past the token of the other request, which confirms that the
    // refresh replaced it. Together with the header check above, the resend cannot have used that
    // token.
    EXPECT_NE(store_->access_token(), other.access_token);
    EXPECT_EQ(second->parts.at(0).content_type, "image/webp");
}

TEST_F(EndpointCallsTest, UploadThatCannotRefreshIsUnauthorized)
{
    // Here the refresh itself is refused, unlike in the table, where it succeeds and the resend
    // fails. Without a new token there is nothing to resend with, so the upload is sent once and
    // the result is Unauthorized.
    svc_.state().set_refuse_refresh(true);
    svc_.on("POST", "/api/receipts/scan-ai", ScriptedResponse::empty(401));
    auto scanned = scan_receipt(*client_, "B", "bon.jpg");
    ASSERT_FALSE(scanned.ok());
    EXPECT_EQ(scanned.error(), ApiErrorKind::unauthorized());
    EXPECT_EQ(svc_.count("POST", "/api/receipts/scan-ai"), 1u);
}

TEST_F(EndpointCallsTest, UnsafePicturePathIsRefusedWithoutARequest)
{
    // These characters would change which resource is addressed: ".." climbs out of the receipts
    // folder, "?" starts a query, "#" starts a fragment, and "%2e%2e" is ".." in encoded form. The
    // space cannot stand in a URL as it is. The refusal is reported as a network error, not as a
    // server answer.
    for (const char* path : {"../userDetails", "a?b=1", "x#y", "a b.jpg", "%2e%2e/userDetails"}) {
        auto picture = fetch_receipt_picture(*client_, path);
        ASSERT_FALSE(picture.ok()) << path;
        EXPECT_TRUE(picture.error().is_network()) << path;
    }
    // Nothing at all may have been logged, so the path is refused before any connection and
    // without a refresh. The account and tokens of SetUp are made directly on the state and leave
    // no request behind.
    EXPECT_TRUE(svc_.requests().empty());
}

TEST_F(EndpointCallsTest, UploadFileNamesAreEscapedNotInterpreted)
{
    svc_.on("POST", "/api/receipts/upload", ScriptedResponse::json(200, {{"success", true}}));
    // The name holds a quote, which would end the quoted file name, and a line break, after which
    // the rest would read as a header of its own. The remaining inputs are omitted, so one part is
    // expected.
    ASSERT_TRUE(upload_receipt(*client_, ReceiptUploadInput{"B", "a\".png\r\nX-Evil: 1"}).ok());
    const auto sent = svc_.last_request("POST", "/api/receipts/upload");
    ASSERT_EQ(sent->parts.size(), 1u);
    EXPECT_EQ(sent->parts[0].name, "receipt");
    EXPECT_EQ(sent->parts[0].bytes, "B");
    // libcurl writes quotes and line breaks in percent form (as browsers do), so the name stays one value.
    EXPECT_EQ(sent->parts[0].filename, "a%22.png%0D%0AX-Evil: 1");
}

TEST(ReceiptFile, ReadsTheWholeFileAndItsNameOrFailsAsAValue)
{
    test::ScratchFolder scratch;
    const auto file = scratch.path() / "Bon 3 é.pdf";
    {
        // The length is given because the text contains a zero byte, at which a plain literal
        // would end after 4 of the 6 bytes. The stream is a temporary, so the file is flushed and
        // closed before it is read.
        std::ofstream(file, std::ios::binary) << std::string("%PDF\0x", 6);
    }
    auto read = read_receipt_file(file);
    ASSERT_TRUE(read.ok());
    // Compares all 6 bytes, so a reader that stops at the zero byte fails here.
    EXPECT_EQ(read->bytes, std::string("%PDF\0x", 6));
    EXPECT_EQ(read->name, "Bon 3 é.pdf");

    // A file that does not exist and a folder in place of a file. Both must come back as a decode
    // error, not as an exception or an empty receipt.
    for (const auto& unreadable : {scratch.path() / "missing.jpg", scratch.path()}) {
        auto failed = read_receipt_file(unreadable);
        ASSERT_FALSE(failed.ok());
        EXPECT_TRUE(failed.error().is_decode());
    }
}

TEST(ReceiptForm, AmountIsWrittenWithTwoDecimalsAndAPoint)
{
    EXPECT_EQ(two_decimal_amount(12.5), "12.50");
    // Rounds to the nearest cent, as .567 becomes .57, and puts no separator between the
    // thousands.
    EXPECT_EQ(two_decimal_amount(1234.567), "1234.57");
    EXPECT_EQ(two_decimal_amount(3), "3.00");
    EXPECT_EQ(two_decimal_amount(-4.5), "-4.50");
    // Rounds to zero and must then lose its sign, so the form never holds "-0.00".
    EXPECT_EQ(two_decimal_amount(-0.001), "0.00");
    // Beyond the range of a 64-bit integer, so the amount cannot be written by way of a count of
    // cents; the digits must be complete and without an exponent.
    EXPECT_EQ(two_decimal_amount(1e20), "100000000000000000000.00");
    // Infinity and NaN have no decimal form, so there is no text for them, and the caller has to
    // handle the empty result.
    EXPECT_EQ(two_decimal_amount(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(two_decimal_amount(std::nan("")), std::nullopt);
}

} // namespace
} // namespace tellura::api
