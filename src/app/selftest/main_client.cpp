/*
 * Loads the token store and builds the client on it, passing the result of ApiClient::create on
 * unchanged.
 */
#include "app/selftest/main_client.hpp"

#include "core/auth/token_store.hpp"

namespace tellura::selftest {

Result<std::shared_ptr<api::ApiClient>, std::string> open_main_client()
{
    return api::ApiClient::create(auth::TokenStore::load());
}

} // namespace tellura::selftest
