#include "core/platform/data_protection.hpp"

#include "core/platform/linux/posix_files.hpp"
#include "core/platform/private_files.hpp"
#include "core/platform/random_bytes.hpp"
#include "core/platform/regular_files.hpp"
#include "core/platform/shared_library.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <memory>
#include <openssl/evp.h>
#include <optional>
#include <string.h>
#include <unistd.h>

// Without the Windows user-bound protection, the data is sealed with AES-256-GCM under a random key kept in
// an owner-only file beside the protected file. Layout of the protected bytes: nonce | ciphertext | tag.
// The tag makes any changed byte, and any other key, fail to unprotect.
namespace tellura::platform {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// Wipes the key when it goes out of scope.
struct Key {
    std::array<std::uint8_t, kKeySize> bytes{};
    Key() = default;
    Key(const Key& other) = default;
    Key& operator=(const Key&) = default;
    ~Key() { ::explicit_bzero(bytes.data(), bytes.size()); }
};

// The cipher functions of OpenSSL's libcrypto, opened when data is first sealed or opened rather than with
// the program: a start on the sign-in screen has no session to open, and libcrypto costs a start more than a
// mebibyte and some milliseconds.
struct Cipher {
    decltype(&::EVP_CIPHER_CTX_new) ctx_new = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) ctx_free = nullptr;
    decltype(&::EVP_CIPHER_CTX_ctrl) ctx_ctrl = nullptr;
    decltype(&::EVP_aes_256_gcm) aes_256_gcm = nullptr;
    decltype(&::EVP_EncryptInit_ex) encrypt_init = nullptr;
    decltype(&::EVP_EncryptUpdate) encrypt_update = nullptr;
    decltype(&::EVP_EncryptFinal_ex) encrypt_final = nullptr;
    decltype(&::EVP_DecryptInit_ex) decrypt_init = nullptr;
    decltype(&::EVP_DecryptUpdate) decrypt_update = nullptr;
    decltype(&::EVP_DecryptFinal_ex) decrypt_final = nullptr;
};

constexpr const char* kCryptoLibrary = "libcrypto.so.3";

// libcrypto's cipher functions, opened once; null when the library or one of them is missing.
const Cipher* cipher()
{
    static const std::optional<Cipher> functions = []() -> std::optional<Cipher> {
        void* library = open_shared_library(kCryptoLibrary);
        if (library == nullptr) {
            return std::nullopt;
        }
        Cipher found;
        bool complete = true;
        const auto look_up = [&](auto& slot, const char* name) {
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(
                shared_library_symbol(library, name));
            complete = complete && slot != nullptr;
        };
        look_up(found.ctx_new, "EVP_CIPHER_CTX_new");
        look_up(found.ctx_free, "EVP_CIPHER_CTX_free");
        look_up(found.ctx_ctrl, "EVP_CIPHER_CTX_ctrl");
        look_up(found.aes_256_gcm, "EVP_aes_256_gcm");
        look_up(found.encrypt_init, "EVP_EncryptInit_ex");
        look_up(found.encrypt_update, "EVP_EncryptUpdate");
        look_up(found.encrypt_final, "EVP_EncryptFinal_ex");
        look_up(found.decrypt_init, "EVP_DecryptInit_ex");
        look_up(found.decrypt_update, "EVP_DecryptUpdate");
        look_up(found.decrypt_final, "EVP_DecryptFinal_ex");
        if (!complete) {
            return std::nullopt;
        }
        return found;
    }();
    return functions ? &*functions : nullptr;
}

// A cipher context that frees itself.
class CipherContext {
public:
    explicit CipherContext(const Cipher& functions)
        : functions_(functions)
        , ctx_(functions.ctx_new())
    {
    }
    ~CipherContext()
    {
        if (ctx_ != nullptr) {
            functions_.ctx_free(ctx_);
        }
    }
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;

    EVP_CIPHER_CTX* get() const { return ctx_; }
    explicit operator bool() const { return ctx_ != nullptr; }

private:
    const Cipher& functions_;
    EVP_CIPHER_CTX* ctx_;
};

std::filesystem::path key_file_for(const std::filesystem::path& stored_at)
{
    std::filesystem::path key = stored_at;
    key.replace_extension(".key");
    return key;
}

enum class KeyState { Present, Missing, Damaged };

// Reads the key file. A file of the wrong length, or anything but a regular file, is damaged (a new key
// replaces it when protecting); only a failure to read a regular file is an error.
Result<KeyState, std::string> read_key(const std::filesystem::path& file, Key& key)
{
    auto bytes = read_regular_file(file, kKeySize);
    if (!bytes) {
        switch (bytes.error().kind) {
        case FileReadError::Kind::Missing:
            return KeyState::Missing;
        case FileReadError::Kind::NotRegular:
        case FileReadError::Kind::TooLarge:
            return KeyState::Damaged;
        case FileReadError::Kind::Failed:
            break;
        }
        return fail("read key file: " + bytes.error().reason);
    }
    std::string& text = bytes.value();
    const bool whole = text.size() == kKeySize;
    if (whole) {
        std::copy_n(text.begin(), kKeySize, key.bytes.begin());
    }
    ::explicit_bzero(text.data(), text.size());
    return whole ? KeyState::Present : KeyState::Damaged;
}

// The key to protect with: the existing one, or a new one written into place. A missing key file is created
// with link(), which never replaces a file, so two processes racing here end up using the same key.
Result<Key, std::string> key_for_protecting(const std::filesystem::path& file)
{
    Key key;
    auto state = read_key(file, key);
    if (!state) {
        return fail(state.error());
    }
    if (state.value() == KeyState::Present) {
        return key;
    }
    if (file.has_parent_path()) {
        if (auto made = create_private_directories(file.parent_path()); !made) {
            return fail(made.error());
        }
    }
    if (!fill_random_bytes(key.bytes)) {
        return fail(std::string("no random bytes for a new key"));
    }
    auto temporary = posix::write_temporary_beside(
        file, std::string_view(reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size()));
    if (!temporary) {
        return fail(temporary.error());
    }
    const bool replace = state.value() == KeyState::Damaged;
    const int placed =
        replace ? ::rename(temporary->c_str(), file.c_str()) : ::link(temporary->c_str(), file.c_str());
    const int place_error = errno;
    ::unlink(temporary->c_str());
    if (placed == 0) {
        posix::sync_folder_of(file);
        return key;
    }
    if (!replace && place_error == EEXIST) {
        auto again = read_key(file, key);
        if (again && again.value() == KeyState::Present) {
            return key;
        }
    }
    errno = place_error;
    return fail(posix::errno_text("store key file", file));
}

std::string openssl_failure(std::string_view step)
{
    return "AES-256-GCM " + std::string(step) + " failed";
}

} // namespace

Result<std::string, std::string> protect_data(std::string_view plain, const std::filesystem::path& stored_at)
{
    if (plain.size() > static_cast<std::size_t>(INT_MAX - 64)) {
        return fail(std::string("data too large to protect"));
    }
    auto key = key_for_protecting(key_file_for(stored_at));
    if (!key) {
        return fail("session key unavailable: " + key.error());
    }
    std::string out(kNonceSize + plain.size() + kTagSize, '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    auto* cipher_text = nonce + kNonceSize;
    if (!fill_random_bytes(std::span(nonce, kNonceSize))) {
        return fail(std::string("no random bytes for the nonce"));
    }
    const Cipher* aes = cipher();
    if (aes == nullptr) {
        return fail(std::string("AES-256-GCM unavailable: cannot open ") + kCryptoLibrary);
    }
    CipherContext ctx(*aes);
    int length = 0;
    int final_length = 0;
    if (!ctx || aes->encrypt_init(ctx.get(), aes->aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        aes->ctx_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        aes->encrypt_init(ctx.get(), nullptr, nullptr, key->bytes.data(), nonce) != 1 ||
        aes->encrypt_update(ctx.get(), cipher_text, &length,
                            reinterpret_cast<const unsigned char*>(plain.data()),
                            static_cast<int>(plain.size())) != 1 ||
        aes->encrypt_final(ctx.get(), cipher_text + length, &final_length) != 1 ||
        aes->ctx_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher_text + plain.size()) != 1) {
        return fail(openssl_failure("encryption"));
    }
    return out;
}

void narrow_protection_key(const std::filesystem::path& stored_at)
{
    narrow_to_owner(key_file_for(stored_at));
}

Result<std::string, std::string> unprotect_data(std::string_view protected_bytes,
                                                const std::filesystem::path& stored_at)
{
    if (protected_bytes.size() < kNonceSize + kTagSize ||
        protected_bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return fail(std::string("protected data has an impossible length"));
    }
    Key key;
    const auto key_file = key_file_for(stored_at);
    auto state = read_key(key_file, key);
    if (!state) {
        return fail("session key unavailable: " + state.error());
    }
    if (state.value() != KeyState::Present) {
        return fail("session key unavailable: " + key_file.string() +
                    (state.value() == KeyState::Missing ? " is missing" : " is damaged"));
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(protected_bytes.data());
    const auto* cipher_text = nonce + kNonceSize;
    const std::size_t text_size = protected_bytes.size() - kNonceSize - kTagSize;
    // EVP_CTRL_GCM_SET_TAG takes a non-const pointer although it only reads the tag.
    std::array<unsigned char, kTagSize> tag{};
    std::copy_n(cipher_text + text_size, kTagSize, tag.begin());
    std::string out(text_size, '\0');
    auto* plain = reinterpret_cast<unsigned char*>(out.data());
    const Cipher* aes = cipher();
    if (aes == nullptr) {
        return fail(std::string("AES-256-GCM unavailable: cannot open ") + kCryptoLibrary);
    }
    CipherContext ctx(*aes);
    int length = 0;
    int final_length = 0;
    if (!ctx || aes->decrypt_init(ctx.get(), aes->aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        aes->ctx_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        aes->decrypt_init(ctx.get(), nullptr, nullptr, key.bytes.data(), nonce) != 1 ||
        aes->decrypt_update(ctx.get(), plain, &length, cipher_text, static_cast<int>(text_size)) != 1 ||
        aes->ctx_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) {
        return fail(openssl_failure("decryption"));
    }
    if (aes->decrypt_final(ctx.get(), plain + length, &final_length) != 1) {
        ::explicit_bzero(out.data(), out.size());
        return fail(std::string(
            "AES-256-GCM authentication failed: the data was changed or sealed with another key"));
    }
    return out;
}

} // namespace tellura::platform
