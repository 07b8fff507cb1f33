#pragma once

#include "core/records/session_data.hpp"
#include "core/util/reader_writer_lock.hpp"
#include "core/util/result.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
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

// Which session the store holds. It changes whenever a session begins or ends (a sign-in or two-factor step
// storing tokens, a sign-out, a refused renewal), never when a session renews its own tokens. A request
// remembers it, so that nothing it does after a 401 can act with the tokens of a later session. Kept in
// memory only: it tells apart the sessions of one run.
using SessionGeneration = std::uint64_t;

// The tokens of the stored session, read in one go with the generation they belong to.
struct SessionTokens {
    SessionGeneration generation = 0;
    std::optional<std::string> access_token;
    std::optional<std::string> refresh_token;
};

// The session kept between runs: tokens, their expiry, the user id and the device id, mirrored to a
// protected file after every change. Shared by reference counting between the UI thread and the tasks.
class TokenStore {
public:
    // The store of the session file in the data folder ("session.bin" in the working directory when there is
    // no data folder). Never fails and never writes the session file: a missing, unreadable, damaged or
    // oversized file, or anything but a regular file, gives an empty session. Removes what saves cut short
    // left beside it, and narrows the session file, its key and their folder to the user when found looser.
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
    SessionGeneration generation() const;
    SessionTokens tokens() const;
    const std::filesystem::path& path() const { return path_; }

    // Each setter changes the record, then saves. set_tokens and clear begin a new session generation. A save
    // that fails, and whose status is not returned, is logged as a warning with its reason.
    Status<SessionStoreError> set_tokens(std::string access_token, std::string refresh_token,
                                         std::int64_t access_token_exp_ms, std::int64_t user_id);
    // Signs out: no tokens, expiry and user id 0; the device id stays.
    Status<SessionStoreError> clear();

    // The outcome of a token refresh that was made for `session` with `used_refresh_token`. Each applies only
    // while that is still the stored session and its refresh token: a sign-out or a new sign-in during the
    // exchange must not be undone, or wiped, by an answer that arrives after it. The renewed pair is saved in
    // one write, so the file never holds the new access token beside a refresh token the service has already
    // retired; it keeps the generation. Nothing when not applied; otherwise the outcome of the save.
    std::optional<Status<SessionStoreError>> set_refreshed_tokens(SessionGeneration session,
                                                                  const std::string& used_refresh_token,
                                                                  std::string access_token,
                                                                  std::int64_t access_token_exp_ms,
                                                                  std::string refresh_token);
    // Ends the session as clear does. True when applied.
    bool clear_if_refresh_token(SessionGeneration session, const std::string& used_refresh_token);

    // The id of this installation (a random version-4 UUID), created and saved on first need.
    std::string device_id();

    TokenStore(std::filesystem::path session_file, SessionData session);
    TokenStore(const TokenStore&) = delete;
    TokenStore& operator=(const TokenStore&) = delete;

private:
    const std::filesystem::path path_;
    mutable util::ReaderWriterLock record_lock_; // held only while fields are copied or changed
    SessionData session_;
    SessionGeneration generation_ = 0;
    std::mutex save_lock_; // held for a whole save, so saves run one at a time
};

} // namespace tellura::auth
