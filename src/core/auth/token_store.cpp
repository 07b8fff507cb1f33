#include "core/auth/token_store.hpp"

#include "core/app_data/data_dir.hpp"
#include "core/auth/device_uuid.hpp"
#include "core/json/strict_decoder.hpp"
#include "core/platform/data_protection.hpp"
#include "core/platform/private_files.hpp"
#include "core/platform/regular_files.hpp"
#include "core/util/wall_clock.hpp"

#include <chrono>
#include <spdlog/spdlog.h>

namespace tellura::auth {
namespace {

// A session is a few hundred bytes once sealed; anything far larger is not one, and is not read into memory.
constexpr std::size_t kMaxSessionFileBytes = 64 * 1024;

Failure<SessionStoreError> store_failure(std::string context, std::string cause)
{
    return fail(SessionStoreError{std::move(context), std::move(cause)});
}

} // namespace

std::int64_t now_ms()
{
    const auto since_epoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(wall_clock_now().time_since_epoch());
    return since_epoch.count() > 0 ? static_cast<std::int64_t>(since_epoch.count()) : 0;
}

TokenStore::TokenStore(std::filesystem::path session_file, SessionData session)
    : path_(std::move(session_file))
    , session_(std::move(session))
{
}

std::filesystem::path TokenStore::default_session_path()
{
    if (auto dirs = app_data::project_directories()) {
        return dirs->data_dir / "session.bin";
    }
    return "session.bin";
}

std::shared_ptr<TokenStore> TokenStore::load()
{
    return load_from(default_session_path());
}

std::shared_ptr<TokenStore> TokenStore::load_from(std::filesystem::path session_file)
{
    // Whatever keeps the file from giving a session, the program starts signed out, and the next save
    // replaces the file.
    auto session = read_session_file(session_file);
    // Saves cut short by a kill leave their temporary files, each an older sealed session; nobody reads them.
    platform::remove_interrupted_writes(session_file);
    // A restore from a backup, say, may have left the folder and the session open to every local user, who
    // could then unseal the tokens with the key beside them.
    if (session_file.has_parent_path()) {
        platform::narrow_to_owner(session_file.parent_path());
    }
    platform::narrow_to_owner(session_file);
    platform::narrow_protection_key(session_file);
    return std::make_shared<TokenStore>(std::move(session_file),
                                        session.ok() ? std::move(session).value() : SessionData{});
}

Result<SessionData, SessionStoreError>
TokenStore::read_session_file(const std::filesystem::path& session_file)
{
    auto bytes = platform::read_regular_file(session_file, kMaxSessionFileBytes);
    if (!bytes) {
        return store_failure("read session file", bytes.error().reason);
    }
    auto plain = platform::unprotect_data(bytes.value(), session_file);
    if (!plain) {
        return store_failure("decrypt session", plain.error());
    }
    auto session = json::decode<SessionData>(plain.value());
    if (!session) {
        return store_failure("parse session", session.error().message);
    }
    return std::move(session).value();
}

Status<SessionStoreError> TokenStore::save()
{
    std::lock_guard save_guard(save_lock_);
    // The record is copied inside the save lock: a save that started later cannot have copied an older record
    // than this one, so the last save to finish always writes the newest record.
    const SessionData snapshot = session();
    const std::string text = encode_session_data(snapshot);
    auto protected_bytes = platform::protect_data(text, path_);
    if (!protected_bytes) {
        return store_failure("encrypt session", protected_bytes.error());
    }
    if (path_.has_parent_path()) {
        if (auto made = platform::create_private_directories(path_.parent_path()); !made) {
            return store_failure("create data dir", made.error());
        }
    }
    if (auto written = platform::write_file_atomically(path_, protected_bytes.value()); !written) {
        return store_failure("write session file", written.error());
    }
    return Unit{};
}

std::optional<std::string> TokenStore::access_token() const
{
    std::shared_lock guard(record_lock_);
    return session_.access_token;
}

std::optional<std::string> TokenStore::refresh_token() const
{
    std::shared_lock guard(record_lock_);
    return session_.refresh_token;
}

std::int64_t TokenStore::access_token_exp_ms() const
{
    std::shared_lock guard(record_lock_);
    return session_.access_token_exp_ms;
}

bool TokenStore::has_tokens() const
{
    std::shared_lock guard(record_lock_);
    return session_.access_token && !session_.access_token->empty() && session_.refresh_token &&
           !session_.refresh_token->empty();
}

std::pair<bool, std::int64_t> TokenStore::has_user() const
{
    std::shared_lock guard(record_lock_);
    return {session_.user_id > 0, session_.user_id};
}

SessionData TokenStore::session() const
{
    std::shared_lock guard(record_lock_);
    return session_;
}

SessionGeneration TokenStore::generation() const
{
    std::shared_lock guard(record_lock_);
    return generation_;
}

SessionTokens TokenStore::tokens() const
{
    std::shared_lock guard(record_lock_);
    return SessionTokens{generation_, session_.access_token, session_.refresh_token};
}

Status<SessionStoreError> TokenStore::set_tokens(std::string access_token, std::string refresh_token,
                                                 std::int64_t access_token_exp_ms, std::int64_t user_id)
{
    {
        std::unique_lock guard(record_lock_);
        session_.access_token = std::move(access_token);
        session_.refresh_token = std::move(refresh_token);
        session_.access_token_exp_ms = access_token_exp_ms;
        session_.user_id = user_id;
        ++generation_;
    }
    return save();
}

Status<SessionStoreError> TokenStore::clear()
{
    {
        std::unique_lock guard(record_lock_);
        session_.access_token.reset();
        session_.refresh_token.reset();
        session_.access_token_exp_ms = 0;
        session_.user_id = 0;
        ++generation_;
    }
    return save();
}

std::optional<Status<SessionStoreError>>
TokenStore::set_refreshed_tokens(SessionGeneration session, const std::string& used_refresh_token,
                                 std::string access_token, std::int64_t access_token_exp_ms,
                                 std::string refresh_token)
{
    {
        std::unique_lock guard(record_lock_);
        if (generation_ != session || session_.refresh_token != used_refresh_token) {
            return std::nullopt;
        }
        session_.access_token = std::move(access_token);
        session_.access_token_exp_ms = access_token_exp_ms;
        session_.refresh_token = std::move(refresh_token);
    }
    return save();
}

bool TokenStore::clear_if_refresh_token(SessionGeneration session, const std::string& used_refresh_token)
{
    {
        std::unique_lock guard(record_lock_);
        if (generation_ != session || session_.refresh_token != used_refresh_token) {
            return false;
        }
        session_.access_token.reset();
        session_.refresh_token.reset();
        session_.access_token_exp_ms = 0;
        session_.user_id = 0;
        ++generation_;
    }
    if (auto saved = save(); !saved) {
        // The next start would find the ended session on disk and show it as signed in.
        spdlog::warn("cleared session not saved: {}", saved.error().describe());
    }
    return true;
}

std::string TokenStore::device_id()
{
    {
        std::shared_lock guard(record_lock_);
        if (session_.device_id) {
            return *session_.device_id;
        }
    }
    std::string fresh = new_device_uuid();
    {
        std::unique_lock guard(record_lock_);
        // Another thread may have stored one since the first look: everyone must get the same id.
        if (session_.device_id) {
            return *session_.device_id;
        }
        session_.device_id = fresh;
    }
    if (auto saved = save(); !saved) {
        // This run keeps the id; the next one makes another, and the service sees a new device.
        spdlog::warn("device id not saved: {}", saved.error().describe());
    }
    return fresh;
}

} // namespace tellura::auth
