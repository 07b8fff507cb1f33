// The stateful model behind the fake service: accounts, sessions and each user's data, answering the
// service's calls. Every member is thread-safe (one lock around the whole model).
//
// Conventions of the answers (what a client test can rely on):
// - Refusals carry {"error": "<Dutch text>", "code": "<word>"}; 400 bad input, 401 not signed in or wrong
//   credentials, 404 unknown id, 409 e-mail in use. Bodies over 32 MB get a bare 413 from the server.
// - Every /api/ call needs "Authorization: Bearer <access token>", except /api/app-info; avatars under
//   /uploads/ are public.
// - Refresh rotates: the used refresh token dies, a new pair is issued; older access tokens stay valid until
//   they expire. A session signed in with a "deviceId" renews only for that device id. Sign-out (itself an
//   authenticated call) revokes the refresh token it is sent and the access token it carries.
// - Pending two-factor tokens live 300 s (the sign-in answer says so in "pending2faExpiresIn") and survive up
//   to four wrong codes; after that, or once their time is up, verification answers 401
//   {"error": "2FA-sessie verlopen", "code": "2fa_expired"}.
// - GET /api/transactions?year&month lists one budget period (start day = the account's customStartDay):
//   every one-time entry dated in it and every occurrence of a recurring entry (displayDate = the
//   occurrence's date, paid/status per occurrence); archived entries are left out.
// - Receipt uploads create a one-time expense carrying the receipt; deleting a receipt keeps the entry.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tellura::testing {

struct LoggedRequest;
struct ScriptedResponse;

struct AccountSeed {
    std::string username{};
    std::string email{};
    std::string password{};
    std::optional<std::string> two_factor_code{}; // set: sign-in asks for this code as a second step
    std::optional<int> custom_start_day{};        // budget period start day; absent: not sent (means 1)
    std::string account_type = "personal";
    bool is_admin = false;
};

struct TokenPair {
    std::string access_token{};
    std::string refresh_token{};
    std::int64_t user_id = 0;
};

// A transaction as the model stores it; optional texts left empty are not sent.
struct TransactionSeed {
    std::string type = "expense"; // "expense" or "income"
    std::string description{};
    double amount = 0;
    std::string date{};              // YYYY-MM-DD; the first occurrence of a recurring entry
    std::string recurrence = "none"; // "none", "wekelijks", "tweewekelijks", "4-wekelijks", "maandelijks",
                                     // "kwartaal", "halfjaar", "jaarlijks"
    std::optional<std::int64_t> category_id{};
    std::string cost_type{}; // "", "normaal", "incasso", "sparen"
    bool is_incasso = false;
    bool archived = false;
    std::vector<std::string> paid_dates{}; // occurrence dates marked paid
};

struct GoalSeed {
    std::string name{};
    double target_amount = 0;
    double current_amount = 0;
    std::string deadline{};    // "" = none
    std::string description{}; // "" = none
    std::string color = "#00B2B8";
    std::string icon = "piggy-bank";
};

class FakeState {
public:
    FakeState();
    ~FakeState();
    FakeState(const FakeState&) = delete;
    FakeState& operator=(const FakeState&) = delete;

    // --- Accounts and sessions
    // Adds an account and returns its user id (ids start at 7, so no avatar path contains "user-1").
    std::int64_t add_account(AccountSeed seed);
    // Issues a session as a completed sign-in would, without a request. A refresh token bound to a device
    // is only renewed for the same "deviceId"; the default binds it to none, so any client may renew it.
    TokenPair issue_tokens(std::int64_t user_id, std::string device_id = {});
    // Sets the avatar path sent in userDetails and serves `png_bytes` there (public, image/png).
    void set_avatar(std::int64_t user_id, std::string path, std::string png_bytes);
    // The budget period start day, as the account page would set it (absent: not sent, which means 1).
    void set_custom_start_day(std::int64_t user_id, std::optional<int> day);
    // Ends every session on the service side, as signing out everywhere would: access and refresh tokens
    // stop working, so the next renewal is refused. A new sign-in works as before.
    void end_all_sessions();

    // --- Test knobs
    // Lifetime of access tokens issued from now on (default 900 s; 0 = they expire at once).
    void set_access_token_lifetime(std::chrono::seconds lifetime);
    // Lifetime of pending two-factor sign-ins started from now on (default 300 s).
    void set_two_factor_lifetime(std::chrono::seconds lifetime);
    // Pending two-factor sign-ins whose lifetime has not passed and that still take a code.
    int live_two_factor_sign_ins() const;
    // The next `count` authenticated calls answer 401, whatever token they carry.
    void fail_next_authenticated(int count);
    // While on, every refresh is refused with `status` (401 by default) and the session is left as it was.
    void set_refuse_refresh(bool refuse, int status = 401);
    // Every access token issued so far stops working (refresh tokens stay valid).
    void expire_access_tokens();
    // Number of refreshes granted so far.
    int refresh_count() const;
    // "Today" for the model's answers (default: the system clock, UTC); YYYY-MM-DD.
    void set_today(std::string iso_date);
    std::string today() const;
    // What POST /api/receipts/scan-ai answers (an AiScanResult object).
    void set_scan_result(nlohmann::json result);
    // Next transaction id handed out (to test ids above 32 bits).
    void set_next_transaction_id(std::int64_t id);

    // --- Seeding a user's data; each returns the new id (0 when the user is unknown)
    std::int64_t add_category(std::int64_t user_id, std::string name, std::string color = {});
    std::int64_t add_transaction(std::int64_t user_id, TransactionSeed seed);
    std::int64_t add_goal(std::int64_t user_id, GoalSeed seed);
    // Attaches a receipt file to a transaction; returns its picture path ("" when the transaction is
    // unknown). Non-PDF receipts also get a thumbnail path serving the same bytes.
    std::string add_receipt(std::int64_t user_id, std::int64_t transaction_id, std::string bytes,
                            std::string filename);
    // Prepends an activity item (an ActivityItem object) to the user's feed.
    void add_activity(std::int64_t user_id, nlohmann::json item);

    // --- Inspection (answers in the service's own JSON shapes)
    nlohmann::json transactions(std::int64_t user_id) const; // array of TransactionDto, archived included
    nlohmann::json goals(std::int64_t user_id) const;        // array of SavingsGoalDto
    nlohmann::json receipts(std::int64_t user_id) const;     // array of ReceiptItemDto
    nlohmann::json user_details(std::int64_t user_id) const; // UserDetails
    std::optional<std::string> password_of(std::int64_t user_id) const;

    // Answers one request; nullopt when no call of the service matches (the server answers 404).
    std::optional<ScriptedResponse> handle(const LoggedRequest& request);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_{};
};

// The demo accounts for trying the program and for tests that want a populated service.
struct DemoData {
    static constexpr std::string_view username = "demo";
    static constexpr std::string_view email = "demo@tellura.test";
    static constexpr std::string_view password = "demo-password";
    static constexpr std::string_view twofactor_username = "twofactor";
    static constexpr std::string_view twofactor_email = "2fa@tellura.test";
    static constexpr std::string_view twofactor_password = "demo-password";
    static constexpr std::string_view twofactor_code = "123456";

    std::int64_t demo_user_id = 0;
    std::int64_t twofactor_user_id = 0;

    // Adds both accounts with months of entries around the model's today, categories, goals, receipts
    // with pictures, an avatar and an activity feed.
    static DemoData load(FakeState& state);
};

} // namespace tellura::testing
