// Sign-in with an optional second factor, token refresh with rotation, sign-out and the bearer check.
#include "fake_service/state_impl.hpp"

namespace tellura::testing {

namespace {

// Thirty days, measured on the system clock. The date sent to the client is calculated again from
// this value, so it can differ by a moment from the stored expiry.
constexpr auto refresh_lifetime = std::chrono::hours(24 * 30);
constexpr int max_code_attempts = 5;

// Changes A to Z and leaves other bytes alone, so accented letters in UTF-8 text still compare
// case-sensitively.
std::string ascii_lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The result points into body, which must outlive it. Null covers a body that is no object, a
// missing key and a value of another type; an empty string still gives a pointer, so callers that
// refuse empty text test for it themselves.
const std::string* string_member(const Json& body, const char* key)
{
    if (!body.is_object()) {
        return nullptr;
    }
    auto it = body.find(key);
    return (it != body.end() && it->is_string()) ? it->template get_ptr<const std::string*>() : nullptr;
}

// Exceptions are switched off: malformed JSON gives a discarded value, which is not an object.
// string_member then finds nothing and the call answers with its own 400 for missing fields.
Json parse_body(const LoggedRequest& request)
{
    return Json::parse(request.body, nullptr, false);
}

} // namespace

// Adds a new pair next to existing ones, so earlier sessions of the user stay valid. An empty
// device_id leaves the refresh token unbound.
TokenPair FakeState::Impl::issue(std::int64_t user_id, std::string device_id)
{
    TokenPair pair;
    pair.user_id = user_id;
    pair.access_token = new_token("at_");
    pair.refresh_token = new_token("rt_");
    access_tokens[pair.access_token] = {user_id, std::chrono::steady_clock::now() + access_lifetime};
    refresh_tokens[pair.refresh_token] = {user_id, std::move(device_id),
                                          std::chrono::system_clock::now() + refresh_lifetime};
    return pair;
}

// Returns null exactly when refusal has been filled in. The scripted failure comes first and uses
// up one count, even if the request carries a valid token.
FakeState::Impl::Account* FakeState::Impl::authenticate(const LoggedRequest& request,
                                                        ScriptedResponse& refusal)
{
    if (fail_next_authenticated > 0) {
        --fail_next_authenticated;
        refusal = error_reply(401, "Niet geautoriseerd.", "unauthorized");
        return nullptr;
    }
    const std::string header = request.header("Authorization");
    static constexpr std::string_view scheme = "Bearer ";
    if (!header.starts_with(scheme)) {
        refusal = error_reply(401, "Niet geautoriseerd.", "unauthorized");
        return nullptr;
    }
    auto it = access_tokens.find(header.substr(scheme.size()));
    if (it == access_tokens.end()) {
        refusal = error_reply(401, "Niet geautoriseerd.", "unauthorized");
        return nullptr;
    }
    // A token is already refused at the exact moment of expiry. Because the entry is erased, a
    // second try with the same token gets "unauthorized" instead of "token_expired".
    if (std::chrono::steady_clock::now() >= it->second.expires) {
        access_tokens.erase(it);
        refusal = error_reply(401, "Sessie verlopen.", "token_expired");
        return nullptr;
    }
    // A token can outlive its account, so the lookup may still fail here.
    Account* user = account(it->second.user_id);
    if (!user) {
        refusal = error_reply(401, "Niet geautoriseerd.", "unauthorized");
    }
    return user;
}

namespace {

Json signed_in_answer(const FakeState::Impl::Account& user, const TokenPair& tokens,
                      std::chrono::seconds lifetime)
{
    return Json{
        {"success", true},
        {"requires2FA", false},
        {"accessToken", tokens.access_token},
        {"refreshToken", tokens.refresh_token},
        {"accessTokenExpiresIn", lifetime.count()},
        {"refreshTokenExpiresAt", fake::iso_timestamp(std::chrono::system_clock::now() + refresh_lifetime)},
        {"user",
         {{"id", user.id},
          {"username", user.profile.username},
          {"email", user.profile.email},
          {"isInviteAccount", false},
          {"linkedOwnerId", nullptr},
          {"mustChangePassword", false}}}};
}

} // namespace

// An empty result means the call is not answered here: another method than POST, or an unknown
// action. The path must be at least as long as the prefix, since substr throws beyond the end; the
// prefix itself is not compared.
std::optional<ScriptedResponse> FakeState::Impl::auth_call(const LoggedRequest& request)
{
    const std::string_view action =
        std::string_view(request.path).substr(std::string_view("/auth/mobile/").size());
    if (request.method != "POST") {
        return std::nullopt;
    }
    const Json body = parse_body(request);

    if (action == "login") {
        const std::string* who = string_member(body, "userOrEmail");
        const std::string* password = string_member(body, "password");
        if (!who || !password || who->empty() || password->empty()) {
            return error_reply(400, "Gebruikersnaam en wachtwoord zijn verplicht.", "missing_credentials");
        }
        const std::string* device = string_member(body, "deviceId");
        Account* user = nullptr;
        // The map runs in order of id, so the lowest id wins if several accounts match. User names
        // must match exactly, e-mail addresses regardless of ASCII case.
        for (auto& [id, candidate] : accounts) {
            if (candidate.profile.username == *who ||
                ascii_lower(candidate.profile.email) == ascii_lower(*who)) {
                user = &candidate;
                break;
            }
        }
        // An unknown user and a wrong password get the same answer.
        if (!user || user->profile.password != *password) {
            return error_reply(401, "Onjuiste gebruikersnaam of wachtwoord.", "invalid_credentials");
        }
        // No tokens are issued yet. The device id waits in the pending entry, because the verify
        // step does not read it from its own request.
        if (user->profile.two_factor_code) {
            const std::string token = new_token("p2fa_");
            pending[token] = {user->id, device ? *device : std::string(),
                              std::chrono::steady_clock::now() + two_factor_lifetime, 0};
            return json_reply(200, Json{{"success", false},
                                        {"requires2FA", true},
                                        {"pending2faToken", token},
                                        {"pending2faExpiresIn", two_factor_lifetime.count()}});
        }
        return json_reply(
            200, signed_in_answer(*user, issue(user->id, device ? *device : std::string()), access_lifetime));
    }

    if (action == "2fa/verify") {
        const std::string* token = string_member(body, "pending2faToken");
        const std::string* code = string_member(body, "code");
        if (!token || !code) {
            return error_reply(400, "Code ontbreekt.", "missing_code");
        }
        auto it = pending.find(*token);
        // Unknown and expired tokens get the same answer; an expired entry is also removed.
        if (it == pending.end() || std::chrono::steady_clock::now() >= it->second.expires) {
            if (it != pending.end()) {
                pending.erase(it);
            }
            return error_reply(401, "2FA-sessie verlopen", "2fa_expired");
        }
        Account* user = account(it->second.user_id);
        if (!user || !user->profile.two_factor_code || *user->profile.two_factor_code != *code) {
            // The fifth failure raises the counter from 4 to 5 and removes the entry, so a sixth
            // try gets "2fa_expired" even with the right code.
            if (++it->second.failed_attempts >= max_code_attempts) {
                pending.erase(it);
            }
            return error_reply(401, "Onjuiste verificatiecode.", "2fa_invalid");
        }
        // The device id must be moved out before erase destroys the entry. The user pointer refers
        // to accounts and stays valid.
        std::string device = std::move(it->second.device_id);
        pending.erase(it);
        return json_reply(200, signed_in_answer(*user, issue(user->id, std::move(device)), access_lifetime));
    }

    if (action == "refresh") {
        // Tested before the token is looked up, so a scripted refusal leaves the stored token
        // usable for later.
        if (refuse_refresh) {
            return error_reply(refuse_refresh_status, "Sessie kan niet worden vernieuwd.", "refresh_refused");
        }
        const std::string* token = string_member(body, "refreshToken");
        if (!token) {
            return error_reply(400, "Refresh-token ontbreekt.", "missing_refresh_token");
        }
        auto it = refresh_tokens.find(*token);
        if (it == refresh_tokens.end() || std::chrono::system_clock::now() >= it->second.expires) {
            return error_reply(401, "Ongeldige of verlopen sessie.", "invalid_refresh_token");
        }
        const std::string* device = string_member(body, "deviceId");
        // A bound token needs the same deviceId; a mismatch does not use it up. An unbound token
        // accepts any device and stays unbound after rotation.
        if (!it->second.device_id.empty() && (!device || *device != it->second.device_id)) {
            return error_reply(401, "Sessie hoort bij een ander apparaat.", "device_mismatch");
        }
        // Taken out first, because the erase below ends the life of the entry.
        RefreshGrant grant = std::move(it->second);
        refresh_tokens.erase(it); // rotation: a refresh token works once
        const TokenPair tokens = issue(grant.user_id, std::move(grant.device_id));
        ++refreshes;
        return json_reply(200,
                          Json{{"accessToken", tokens.access_token},
                               {"refreshToken", tokens.refresh_token},
                               {"accessTokenExpiresIn", access_lifetime.count()},
                               {"refreshTokenExpiresAt",
                                fake::iso_timestamp(std::chrono::system_clock::now() + refresh_lifetime)}});
    }

    if (action == "logout") {
        ScriptedResponse refusal;
        Account* user = authenticate(request, refusal);
        if (!user) {
            return refusal;
        }
        if (const std::string* token = string_member(body, "refreshToken")) {
            auto it = refresh_tokens.find(*token);
            // A refresh token of another user, or an unknown one, is ignored and the sign-out
            // still succeeds.
            if (it != refresh_tokens.end() && it->second.user_id == user->id) {
                refresh_tokens.erase(it);
            }
        }
        // 7 is the length of "Bearer ", which authenticate has already checked. Other access
        // tokens of the user keep working.
        access_tokens.erase(request.header("Authorization").substr(7));
        return json_reply(200, Json{{"success", true}});
    }
    return std::nullopt;
}

} // namespace tellura::testing
