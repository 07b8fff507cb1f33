#include "app/selftest/console.hpp"
#include "app/selftest/diagnostic_text.hpp"
#include "app/selftest/main_client.hpp"
#include "app/selftest/modes.hpp"
#include "core/auth/auth_repository.hpp"
#include "core/platform/environment.hpp"
#include "core/settings.hpp"

namespace tellura::selftest {

// One sign-in exactly as the sign-in screen makes it. Without TELLURA_TEST_USER / TELLURA_TEST_PASS it uses
// an account that cannot exist and a wrong password, so by default it shows how a refusal reads.
int run_login_selftest()
{
    auto client = open_main_client();
    if (!client) {
        return creation_failure(client.error());
    }
    const auto repository = auth::AuthRepository::create(client.value());
    const std::string user =
        platform::environment_variable("TELLURA_TEST_USER").value_or(settings::kSelfTestFallbackUser);
    const std::string password =
        platform::environment_variable("TELLURA_TEST_PASS").value_or(settings::kSelfTestFallbackPassword);
    const auth::LoginOutcome outcome = repository->login(user, password);
    print_line("SELFTEST-LOGIN: " + login_outcome_form(outcome));
    return 0;
}

} // namespace tellura::selftest
