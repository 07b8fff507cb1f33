/*
 * Answers the fake service's requests from an in-memory model of accounts, sessions and per-user
 * data, and lets tests seed and read that model directly. A request first tries the routes that
 * need no bearer token; the other /api/ paths must yield a signed-in account before the first path
 * segment selects the call. Seeding, test knobs and requests share the same state under one mutex.
 * Public methods take that lock, while the helpers defined here for the inner state take none and
 * rely on their caller holding it. Ids come from counters kept for the whole model, not per user.
 */
#include "fake_service/state_impl.hpp"

#include <algorithm>
#include <charconv>

namespace tellura::testing {

// Leaves content_type at its application/json default. dump() throws on text that is not valid
// UTF-8, so strings put in the body must be valid UTF-8.
ScriptedResponse json_reply(int status, const Json& body)
{
    ScriptedResponse r;
    r.status = status;
    r.body = body.dump();
    return r;
}

ScriptedResponse error_reply(int status, std::string message, std::string code)
{
    return json_reply(status, Json{{"error", std::move(message)}, {"code", std::move(code)}});
}

// Accepts only text that is a number from start to end: "12" gives 12 and "0" gives 0, while "",
// "12a", "+5", "-5" and values beyond 64 bits give nullopt. Comparing end with the end of the text
// is what turns away "12a", since from_chars stops at the letter without an error.
std::optional<std::int64_t> parse_id(std::string_view text)
{
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Strips just these four ASCII characters, at both ends and not inside. The result is a copy, so
// it may outlive the viewed text; blank text gives "".
std::string trimmed(std::string_view text)
{
    const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && is_space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_space(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "é" is C3 A9: C3 counts and
// A9 does not, so the result is 1 where size() says 2. The encoding is not validated, and a
// combining mark counts as a code point of its own.
std::size_t code_points(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// ---- Impl basics ----

Ymd FakeState::Impl::today() const
{
    return today_override ? *today_override : fake::today_utc();
}

// Appends 64 hex digits to the prefix: four draws from rng, 16 digits each, lowest four bits
// first, so a draw ending in 3f starts with "f3". Each call advances the shared rng, so the caller
// must hold the lock.
std::string FakeState::Impl::new_token(std::string_view prefix)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string token(prefix);
    for (int i = 0; i < 4; ++i) {
        auto bits = rng();
        for (int j = 0; j < 16; ++j) {
            token.push_back(hex[bits & 15]);
            bits >>= 4;
        }
    }
    return token;
}

// Looks up with find() because operator[] would create an account for an unknown id. Callers must
// handle nullptr.
FakeState::Impl::Account* FakeState::Impl::account(std::int64_t user_id)
{
    auto it = accounts.find(user_id);
    return it == accounts.end() ? nullptr : &it->second;
}

const FakeState::Impl::Account* FakeState::Impl::account(std::int64_t user_id) const
{
    auto it = accounts.find(user_id);
    return it == accounts.end() ? nullptr : &it->second;
}

// The item must be a JSON object or null, since setting a key on another kind of value throws. A
// missing "at" takes the real clock even when a test has set its own today.
void FakeState::Impl::add_activity_item(Account& user, Json item)
{
    if (!item.contains("at")) {
        item["at"] = fake::iso_timestamp(std::chrono::system_clock::now());
    }
    if (!item.contains("by")) {
        item["by"] = user.profile.username;
    }
    user.activity.push_front(std::move(item));
    // The newest item sits at the front, so trimming from the back drops the oldest beyond 500.
    while (user.activity.size() > 500) {
        user.activity.pop_back();
    }
}

// ---- FakeState ----

FakeState::FakeState()
    : impl_(std::make_unique<Impl>())
{
}

// Defined here because unique_ptr needs the complete Impl type to delete it, and the public header
// only declares that type.
FakeState::~FakeState() = default;

std::int64_t FakeState::add_account(AccountSeed seed)
{
    std::lock_guard lock(impl_->mutex);
    const std::int64_t id = impl_->next_user_id++;
    Impl::Account& account = impl_->accounts[id];
    account.id = id;
    account.profile = std::move(seed);
    return id;
}

TokenPair FakeState::issue_tokens(std::int64_t user_id, std::string device_id)
{
    std::lock_guard lock(impl_->mutex);
    return impl_->issue(user_id, std::move(device_id));
}

// The path is copied to the account before it is moved into the picture key; the other order would
// leave the account with a moved-from string. handle() looks up pictures only for paths under
// "/uploads/", so the path must start with that to be served. The picture of an earlier avatar
// stays available at its old path.
void FakeState::set_avatar(std::int64_t user_id, std::string path, std::string png_bytes)
{
    std::lock_guard lock(impl_->mutex);
    if (auto* account = impl_->account(user_id)) {
        account->avatar = path;
        impl_->public_pictures[std::move(path)] = {std::move(png_bytes), "image/png"};
    }
}

void FakeState::set_custom_start_day(std::int64_t user_id, std::optional<int> day)
{
    std::lock_guard lock(impl_->mutex);
    if (auto* account = impl_->account(user_id)) {
        account->profile.custom_start_day = day;
    }
}

// Sign-ins still waiting for their second step are kept in pending, which is left alone here.
void FakeState::end_all_sessions()
{
    std::lock_guard lock(impl_->mutex);
    impl_->access_tokens.clear();
    impl_->refresh_tokens.clear();
}

void FakeState::set_access_token_lifetime(std::chrono::seconds lifetime)
{
    std::lock_guard lock(impl_->mutex);
    impl_->access_lifetime = lifetime;
}

void FakeState::set_two_factor_lifetime(std::chrono::seconds lifetime)
{
    std::lock_guard lock(impl_->mutex);
    impl_->two_factor_lifetime = lifetime;
}

// The comparison is strict, so a sign-in with a lifetime of 0 never counts as live. Expired
// entries are skipped, not removed. The steady clock keeps the result independent of changes to
// the system time.
int FakeState::live_two_factor_sign_ins() const
{
    std::lock_guard lock(impl_->mutex);
    const auto now = std::chrono::steady_clock::now();
    return static_cast<int>(std::count_if(impl_->pending.begin(), impl_->pending.end(),
                                          [&](const auto& entry) { return now < entry.second.expires; }));
}

// Replaces what is left of an earlier count instead of adding to it.
void FakeState::fail_next_authenticated(int count)
{
    std::lock_guard lock(impl_->mutex);
    impl_->fail_next_authenticated = count;
}

void FakeState::set_refuse_refresh(bool refuse, int status)
{
    std::lock_guard lock(impl_->mutex);
    impl_->refuse_refresh = refuse;
    impl_->refuse_refresh_status = status;
}

// Unlike end_all_sessions(), this keeps the refresh tokens, so a client can be tested on renewing
// its session after a 401.
void FakeState::expire_access_tokens()
{
    std::lock_guard lock(impl_->mutex);
    impl_->access_tokens.clear();
}

int FakeState::refresh_count() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->refreshes;
}

void FakeState::set_today(std::string iso_date)
{
    std::lock_guard lock(impl_->mutex);
    impl_->today_override = fake::parse_iso_date(iso_date);
}

std::string FakeState::today() const
{
    std::lock_guard lock(impl_->mutex);
    return fake::iso_date(impl_->today());
}

// The trip through text turns the caller's nlohmann::json into the model's own Json type.
void FakeState::set_scan_result(nlohmann::json result)
{
    std::lock_guard lock(impl_->mutex);
    impl_->scan_result = Json::parse(result.dump());
}

// Later entries count on from this id. Pick a value above the ids in use: nothing checks for
// duplicates, and add_receipt() stops at the first match.
void FakeState::set_next_transaction_id(std::int64_t id)
{
    std::lock_guard lock(impl_->mutex);
    impl_->next_transaction_id = id;
}

// The user is checked before the counter moves, so a call for an unknown user uses up no id.
std::int64_t FakeState::add_category(std::int64_t user_id, std::string name, std::string color)
{
    std::lock_guard lock(impl_->mutex);
    auto* account = impl_->account(user_id);
    if (!account) {
        return 0;
    }
    const std::int64_t id = impl_->next_category_id++;
    account->categories.push_back({id, std::move(name), std::move(color)});
    return id;
}

// Copies the seed as given: neither the date, the recurrence nor the category id is checked, so
// the caller must pass values the model knows.
std::int64_t FakeState::add_transaction(std::int64_t user_id, TransactionSeed seed)
{
    std::lock_guard lock(impl_->mutex);
    auto* account = impl_->account(user_id);
    if (!account) {
        return 0;
    }
    Impl::Transaction t;
    t.id = impl_->next_transaction_id++;
    t.type = std::move(seed.type);
    t.description = std::move(seed.description);
    t.amount = seed.amount;
    t.date = std::move(seed.date);
    t.recurrence = std::move(seed.recurrence);
    t.category_id = seed.category_id;
    t.cost_type = std::move(seed.cost_type);
    t.is_incasso = seed.is_incasso;
    t.archived = seed.archived;
    t.paid.insert(seed.paid_dates.begin(), seed.paid_dates.end());
    account->transactions.push_back(std::move(t));
    return account->transactions.back().id;
}

std::int64_t FakeState::add_goal(std::int64_t user_id, GoalSeed seed)
{
    std::lock_guard lock(impl_->mutex);
    auto* account = impl_->account(user_id);
    if (!account) {
        return 0;
    }
    const std::int64_t id = impl_->next_goal_id++;
    account->goals.push_back({id, std::move(seed)});
    return id;
}

// Searches only this user's entries, so the id of another user's transaction also gives "".
std::string FakeState::add_receipt(std::int64_t user_id, std::int64_t transaction_id, std::string bytes,
                                   std::string filename)
{
    std::lock_guard lock(impl_->mutex);
    auto* account = impl_->account(user_id);
    if (!account) {
        return {};
    }
    for (auto& t : account->transactions) {
        if (t.id == transaction_id) {
            return impl_->attach_receipt(*account, t, std::move(bytes), filename, {});
        }
    }
    return {};
}

void FakeState::add_activity(std::int64_t user_id, nlohmann::json item)
{
    std::lock_guard lock(impl_->mutex);
    if (auto* account = impl_->account(user_id)) {
        impl_->add_activity_item(*account, Json::parse(item.dump()));
    }
}

// Gives a snapshot that later changes to the model do not touch. An unknown user yields an empty
// array, the same as a user without entries.
nlohmann::json FakeState::transactions(std::int64_t user_id) const
{
    std::lock_guard lock(impl_->mutex);
    nlohmann::json out = nlohmann::json::array();
    if (const auto* account = impl_->account(user_id)) {
        for (const auto& t : account->transactions) {
            out.push_back(nlohmann::json::parse(impl_->transaction_json(*account, t).dump()));
        }
    }
    return out;
}

nlohmann::json FakeState::goals(std::int64_t user_id) const
{
    std::lock_guard lock(impl_->mutex);
    nlohmann::json out = nlohmann::json::array();
    if (const auto* account = impl_->account(user_id)) {
        for (const auto& g : account->goals) {
            out.push_back(nlohmann::json::parse(impl_->goal_json(g).dump()));
        }
    }
    return out;
}

nlohmann::json FakeState::receipts(std::int64_t user_id) const
{
    std::lock_guard lock(impl_->mutex);
    nlohmann::json out = nlohmann::json::array();
    if (const auto* account = impl_->account(user_id)) {
        for (const auto& r : account->receipts) {
            out.push_back(nlohmann::json::parse(impl_->receipt_json(*account, r).dump()));
        }
    }
    return out;
}

// An unknown user gives JSON null, not an empty object.
nlohmann::json FakeState::user_details(std::int64_t user_id) const
{
    std::lock_guard lock(impl_->mutex);
    const auto* account = impl_->account(user_id);
    return account ? nlohmann::json::parse(impl_->user_details_json(*account).dump()) : nlohmann::json();
}

std::optional<std::string> FakeState::password_of(std::int64_t user_id) const
{
    std::lock_guard lock(impl_->mutex);
    const auto* account = impl_->account(user_id);
    return account ? std::optional(account->profile.password) : std::nullopt;
}

// ---- Dispatch ----

namespace {

// Splits at each slash: "transactions/12" gives two segments and "" gives none. A trailing slash
// adds nothing, so "categories/" equals "categories", but a double slash leaves an empty segment
// in between: "a//b" gives "a", "", "b".
std::vector<std::string> split_path(std::string_view path)
{
    std::vector<std::string> segments;
    while (!path.empty()) {
        const auto slash = path.find('/');
        segments.emplace_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return segments;
}

// A missing, malformed or out-of-range year all give nullopt, which the callers answer with 400.
// The 1970 to 9999 range also makes the narrowing to int lossless.
std::optional<int> year_param(const LoggedRequest& request)
{
    auto text = request.query_param("year");
    auto year = text ? parse_id(*text) : std::nullopt;
    if (!year || *year < 1970 || *year > 9999) {
        return std::nullopt;
    }
    return static_cast<int>(*year);
}

} // namespace

// Holds the lock for the whole request, so each call sees and changes the model as one step, and
// the account pointer stays under the lock throughout. The order of the checks matters: public
// paths first, then the bearer check, then the specific routes ahead of the general ones.
std::optional<ScriptedResponse> FakeState::handle(const LoggedRequest& request)
{
    std::lock_guard lock(impl_->mutex);
    const std::string& path = request.path;

    if (path == "/api/app-info" && request.method == "GET") {
        return json_reply(
            200, Json{{"name", "Tellura"}, {"version", "1.0.0"}, {"minimumDesktopVersion", "0.1.0"}});
    }
    if (path.starts_with("/uploads/") && request.method == "GET") {
        auto it = impl_->public_pictures.find(path);
        if (it == impl_->public_pictures.end()) {
            return std::nullopt;
        }
        return ScriptedResponse::text(200, it->second.bytes, it->second.content_type);
    }
    // Goes ahead of the bearer check because a client that is signing in has no access token yet.
    if (path.starts_with("/auth/mobile/")) {
        return impl_->auth_call(request);
    }
    if (!path.starts_with("/api/")) {
        return std::nullopt;
    }

    // Receives the answer to send when authenticate() returns null. As this runs before routing,
    // an unknown /api/ path without a valid session gets that refusal, not a 404.
    ScriptedResponse refusal;
    Impl::Account* user = impl_->authenticate(request, refusal);
    if (!user) {
        return refusal;
    }
    // Drops the five characters of "/api/", which the check above guarantees are there:
    // "/api/transactions/12" becomes "transactions", "12". A bare "/api/" leaves no segments, and
    // segments[0] below would then be invalid.
    const std::vector<std::string> segments = split_path(std::string_view(path).substr(5));
    if (segments.empty()) {
        return std::nullopt;
    }
    const std::string& head = segments[0];
    const bool get = request.method == "GET";

    // Must come before the general transactions branch, which would otherwise take "insights" as
    // the segment after "transactions".
    if (head == "transactions" && segments.size() == 2 && segments[1] == "insights" && get) {
        auto year = year_param(request);
        if (!year) {
            return error_reply(400, "Ongeldig jaar.", "invalid_year");
        }
        return json_reply(200, impl_->insights(*user, *year));
    }
    if (head == "transactions") {
        return impl_->transactions_call(*user, request, segments);
    }
    if (head == "categories" && segments.size() == 1 && get) {
        Json list = Json::array();
        for (const auto& c : user->categories) {
            // A category without a colour is sent as null, not as an empty string.
            list.push_back(
                {{"id", c.id}, {"name", c.name}, {"color", c.color.empty() ? Json(nullptr) : Json(c.color)}});
        }
        return json_reply(200, list);
    }
    if (head == "forecast" && segments.size() == 2 && segments[1] == "inzicht" && get) {
        auto year = year_param(request);
        if (!year) {
            return error_reply(400, "Ongeldig jaar.", "invalid_year");
        }
        return json_reply(200, impl_->forecast(*user, *year));
    }
    if (head == "financial-health" && segments.size() == 1 && get) {
        return json_reply(200, impl_->health(*user));
    }
    if (head == "savings-goals") {
        return impl_->goals_call(*user, request, segments);
    }
    if (head == "receipts") {
        return impl_->receipts_call(*user, request, segments);
    }
    // Takes what no branch above matched, including known heads with another method or length,
    // such as a POST to categories.
    return impl_->account_call(*user, request, segments);
}

} // namespace tellura::testing
