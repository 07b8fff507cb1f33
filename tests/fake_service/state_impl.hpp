// Inside of FakeState, shared by the files that answer its groups of calls. Not for tests.
#pragma once

#include "fake_service/calendar_text.hpp"
#include "fake_service/fake_service.hpp"
#include "fake_service/fake_state.hpp"

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tellura::testing {

using Json = nlohmann::ordered_json;
using fake::Ymd;

// Answer helpers shared by the call groups.
ScriptedResponse json_reply(int status, const Json& body);
// Message and code are both strings, so swapping them compiles: the text for people comes first,
// the code for the program second.
ScriptedResponse error_reply(int status, std::string message, std::string code);
std::optional<std::int64_t> parse_id(std::string_view text);
std::string trimmed(std::string_view text);
std::size_t code_points(std::string_view utf8);

struct FakeState::Impl {
    struct Category {
        std::int64_t id = 0;
        std::string name;
        std::string color;
    };
    struct Transaction {
        std::int64_t id = 0;
        std::string type;
        std::string description;
        // Carries no sign: type decides whether the sums add it to income or to expenses.
        double amount = 0;
        // ISO date; for a recurring entry the start of the series. If it cannot be parsed, the
        // entry has no occurrences.
        std::string date;
        // "none", "geen" and an empty string all mean one-time.
        std::string recurrence;
        std::optional<std::int64_t> category_id;
        std::string cost_type;
        bool is_incasso = false;
        // Archived entries are left out of month lists and year sums but can still be fetched by
        // id.
        bool archived = false;
        // ISO dates of the paid occurrences, so each date of a recurring entry is settled
        // separately. Changing the date or interval of the entry does not clear them.
        std::set<std::string> paid;
        std::string receipt_path;
    };
    struct Goal {
        std::int64_t id = 0;
        GoalSeed data;
    };
    struct Receipt {
        // Links by id; deleting the transaction also removes its receipts.
        std::int64_t transaction_id = 0;
        std::string path;
        std::string thumbnail_path; // "" for PDF receipts
        bool is_pdf = false;
        std::string content_type;
        std::string bytes;
        std::string uploaded_by;
    };
    struct Account {
        std::int64_t id = 0;
        AccountSeed profile;
        std::string avatar;
        std::vector<Category> categories;
        std::vector<Transaction> transactions;
        std::vector<Goal> goals;
        std::vector<Receipt> receipts;
        std::deque<Json> activity; // newest first
    };
    struct Picture {
        std::string bytes;
        std::string content_type;
    };
    // Expiry uses the steady clock, so a change of the system time does not shorten or extend an
    // access token.
    struct AccessGrant {
        std::int64_t user_id = 0;
        std::chrono::steady_clock::time_point expires;
    };
    struct RefreshGrant {
        std::int64_t user_id = 0;
        std::string device_id; // "" = not bound to a device
        std::chrono::system_clock::time_point expires;
    };
    // A sign-in waiting for its code. It ends with the right code, on a verify after expiry, or
    // after too many wrong codes.
    struct PendingTwoFactor {
        std::int64_t user_id = 0;
        std::string device_id;
        std::chrono::steady_clock::time_point expires;
        int failed_attempts = 0;
    };

    // Mutable so that const methods can lock it. It is not recursive: a thread that holds it must
    // not lock it again.
    mutable std::mutex mutex;
    // Map nodes do not move when others are added, so an Account pointer stays valid until that
    // account is erased. The items in its vectors have no such guarantee.
    std::map<std::int64_t, Account> accounts;
    std::map<std::string, AccessGrant> access_tokens;
    std::map<std::string, RefreshGrant> refresh_tokens;
    std::map<std::string, PendingTwoFactor> pending;
    std::map<std::string, Picture> public_pictures;

    // Read when a token is issued, so a change affects later tokens and not those already handed
    // out.
    std::chrono::seconds access_lifetime{900};
    std::chrono::seconds two_factor_lifetime{300};
    // Number of coming authenticate calls to refuse, sign-out included; each refusal lowers it by
    // one.
    int fail_next_authenticated = 0;
    // While set, each refresh call is answered with the status below, whatever token it brings.
    bool refuse_refresh = false;
    int refuse_refresh_status = 401;
    // Counts successful refreshes; refused ones leave it unchanged.
    int refreshes = 0;
    std::optional<Ymd> today_override;
    Json scan_result; // null: a made-up scan dated today
    std::int64_t next_user_id = 7;
    // Raised on each creation and not lowered on deletion, so a deleted entry's number is not
    // handed out again by this counter.
    std::int64_t next_transaction_id = 1001;
    std::int64_t next_goal_id = 301;
    std::int64_t next_category_id = 11;
    std::int64_t next_receipt_number = 1;
    std::mt19937_64 rng{std::random_device{}()};

    Ymd today() const;
    std::string new_token(std::string_view prefix);
    // Null when there is no such account; callers must check, since a token may refer to a missing
    // one.
    Account* account(std::int64_t user_id);
    const Account* account(std::int64_t user_id) const;
    void add_activity_item(Account& user, Json item);

    // Sign-in, refresh, sign-out and bearer checks (state_auth.cpp).
    TokenPair issue(std::int64_t user_id, std::string device_id);
    // An empty result means that no action matched, which is different from an error answer.
    std::optional<ScriptedResponse> auth_call(const LoggedRequest& request);
    // The signed-in account of a request, or the 401 answer to send.
    Account* authenticate(const LoggedRequest& request, ScriptedResponse& refusal);

    // Transactions and categories (state_transactions.cpp).
    std::optional<ScriptedResponse> transactions_call(Account& user, const LoggedRequest& request,
                                                      std::span<const std::string> segments);
    // Describes the entry as a whole; the month list replaces its paid value for each occurrence.
    Json transaction_json(const Account& user, const Transaction& t) const;
    // Occurrence dates of an entry from `first` to `last` inclusive (an unknown interval counts as one-time).
    static std::vector<Ymd> occurrences(const Transaction& t, const Ymd& first, const Ymd& last);
    // Accepts the spellings for one-time as well, so true does not mean that the entry repeats.
    static bool is_valid_interval(std::string_view code);

    // Forecast, financial health and insights (state_reports.cpp).
    Json forecast(const Account& user, int year) const;
    Json health(const Account& user) const;
    Json insights(const Account& user, int year) const;

    // Goals, receipts, account settings, user details and activity (state_account.cpp).
    std::optional<ScriptedResponse> goals_call(Account& user, const LoggedRequest& request,
                                               std::span<const std::string> segments);
    std::optional<ScriptedResponse> receipts_call(Account& user, const LoggedRequest& request,
                                                  std::span<const std::string> segments);
    std::optional<ScriptedResponse> account_call(Account& user, const LoggedRequest& request,
                                                 std::span<const std::string> segments);
    Json goal_json(const Goal& goal) const;
    Json receipt_json(const Account& user, const Receipt& receipt) const;
    Json user_details_json(const Account& user) const;
    std::string attach_receipt(Account& user, Transaction& t, std::string bytes, std::string_view filename,
                               std::string_view content_type);
};

} // namespace tellura::testing
