#pragma once

#include "core/records/session_data.hpp"
#include "core/util/result.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>

namespace tellura::auth {

// A failure of the session store: a short context ("write session file") and the cause underneath it.
struct SessionStoreError {
    std::string context;
    std::string cause;

    // Shown as text, a failure gives its context alone; the cause is for callers that print the whole chain.
    const std::string& text() const { return context; }
    std::string describe() const { return cause.empty() ? context : context + ": " + cause; }
};

// Milliseconds since 1970-01-01 00:00 UTC by the wall clock (core/util/wall_clock.hpp); 0 when the clock is
// before that moment.
std::int64_t now_ms();

// The session kept between runs: tokens, their expiry, the user id and the device id, mirrored to a
// protected file after every change. Shared by reference counting between the UI thread and the tasks.
class TokenStore {
public:
    // The store of the session file in the data folder ("session.bin" in the working directory when there is
    // no data folder). Never fails and never writes the session file: a missing, unreadable, damaged or
    // oversized file gives an empty session. Removes what saves cut short left beside it.
    static std::shared_ptr<TokenStore> load();
    // The same with the session file given; the file's folder need not exist yet.
    static std::shared_ptr<TokenStore> load_from(std::filesystem::path session_file);

    // Where `load` looks.
    static std::filesystem::path default_session_path();
    // What `load_from` does, with the reason a file does not give a session.
    static Result<SessionData, SessionStoreError>
    read_session_file(const std::filesystem::path& session_file);

    // Writes the whole current record to the file. Saves never overlap, and each writes the record as it is
    // when that save starts, so the file never goes back to an older state than one already written.
    Status<SessionStoreError> save();

    std::optional<std::string> access_token() const;
    std::optional<std::string> refresh_token() const;
    std::int64_t access_token_exp_ms() const;
    // Both tokens present and neither empty.
    bool has_tokens() const;
    // (user id above 0, user id).
    std::pair<bool, std::int64_t> has_user() const;
    SessionData session() const;
    const std::filesystem::path& path() const { return path_; }

    // Each setter changes the record, then saves.
    Status<SessionStoreError> set_tokens(std::string access_token, std::string refresh_token,
                                         std::int64_t access_token_exp_ms, std::int64_t user_id);
    void set_access_token(std::string access_token, std::int64_t access_token_exp_ms);
    void set_refresh_token(std::string refresh_token);
    // Signs out: no tokens, expiry and user id 0; the device id stays.
    Status<SessionStoreError> clear();

    // The outcome of a token refresh that was made with `used_refresh_token`. Each applies only while that is
    // still the stored refresh token: a sign-out or a new sign-in during the exchange must not be undone, or
    // wiped, by an answer that arrives after it. The renewed pair is saved in one write, so the file never
    // holds the new access token beside a refresh token the service has already retired.
    // Nothing when not applied; otherwise the outcome of the save.
    std::optional<Status<SessionStoreError>> set_refreshed_tokens(const std::string& used_refresh_token,
                                                                  std::string access_token,
                                                                  std::int64_t access_token_exp_ms,
                                                                  std::string refresh_token);
    // True when applied.
    bool clear_if_refresh_token(const std::string& used_refresh_token);

    // The id of this installation (a random version-4 UUID), created and saved on first need.
    std::string device_id();

    TokenStore(std::filesystem::path session_file, SessionData session);
    TokenStore(const TokenStore&) = delete;
    TokenStore& operator=(const TokenStore&) = delete;

private:
    const std::filesystem::path path_;
    mutable std::shared_mutex record_lock_; // held only while fields are copied or changed
    SessionData session_;
    std::mutex save_lock_; // held for a whole save, so saves run one at a time
};

} // namespace tellura::auth
