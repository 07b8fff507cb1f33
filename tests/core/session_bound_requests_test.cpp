// A request acts only for the session it was sent in: a change request that the service holds while its
// user signs out and another account signs in is refused for the ended session, and nothing of it is sent
// again, renewed or carried out with the next account's tokens.
#include "core/api/api_client.hpp"
#include "core/api/endpoints/account.hpp"
#include "core/api/endpoints/receipts.hpp"
#include "core/api/endpoints/savings.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/api/endpoints/user.hpp"
#include "core/auth/auth_repository.hpp"
#include "core/net/abort.hpp"
#include "core/support/scratch_folder.hpp"
#include "fake_service/fake_service.hpp"

#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <string>

namespace tellura::api {
namespace {

using auth::LoginOutcome;
using testing::FakeService;
using Json = nlohmann::json;
using Change = std::function<Status<ApiErrorKind>(ApiClient&)>;

constexpr const char* kRefreshPath = "/auth/mobile/refresh";
constexpr const char* kSecondCode = "246810";

ReceiptUploadInput receipt_file(std::string bytes, std::string name)
{
    ReceiptUploadInput input;
    input.file_bytes = std::move(bytes);
    input.file_name = std::move(name);
    return input;
}

template <typename T> Status<ApiErrorKind> status_of(const Result<T, ApiErrorKind>& result)
{
    if (!result) {
        return fail(result.error());
    }
    return Unit{};
}

class SessionBoundRequestsTest : public ::testing::Test {
protected:
    SessionBoundRequestsTest()
    {
        net::reset_transfer_abort();
        first_id_ = fake_.state().add_account(
            {.username = "anna", .email = "anna@tellura.test", .password = "anna-password-1"});
        second_id_ = fake_.state().add_account({.username = "bert",
                                                .email = "bert@tellura.test",
                                                .password = "bert-password-1",
                                                .two_factor_code = kSecondCode});
    }

    ~SessionBoundRequestsTest() override { fake_.release_held(); }

    void sign_in_first()
    {
        ASSERT_EQ(repository_->login("anna", "anna-password-1"), LoginOutcome::success());
    }

    // As the window lets it happen: the first user signs out, the second signs in with the code.
    void sign_in_second()
    {
        ASSERT_EQ(repository_->login("bert", "bert-password-1"), LoginOutcome::needs_two_factor());
        ASSERT_EQ(repository_->verify_two_factor(kSecondCode), LoginOutcome::success());
    }

    // Everything the service keeps for the second account.
    Json second_account_data()
    {
        return Json{fake_.state().transactions(second_id_), fake_.state().goals(second_id_),
                    fake_.state().receipts(second_id_), fake_.state().user_details(second_id_)};
    }

    // Sends `request` on a thread of its own and holds it at the service while the first user signs out and
    // the second signs in; then lets it go on and returns its result.
    template <typename Request> auto send_across_sign_out_and_in(const char* held_path, Request request)
    {
        fake_.hold_requests(held_path);
        auto sent = std::async(std::launch::async, std::move(request));
        EXPECT_TRUE(fake_.wait_for_held(1));
        // The service revokes the first session's tokens at sign-out, so the held request will be refused.
        repository_->logout();
        sign_in_second();
        second_session_ = store_->session();
        second_data_ = second_account_data();
        fake_.release_held();
        return sent.get();
    }

    // Nothing went out with the second account's token, and its data and session are as it signed in.
    void expect_second_account_untouched()
    {
        EXPECT_EQ(requests_bearing(second_session_.access_token), 0u);
        EXPECT_EQ(second_account_data(), second_data_);
        EXPECT_EQ(store_->session(), second_session_);
    }

    // How many requests in the log went out with this access token.
    std::size_t requests_bearing(const std::optional<std::string>& token) const
    {
        std::size_t count = 0;
        for (const auto& request : fake_.requests()) {
            count += token && request.header("Authorization") == "Bearer " + *token;
        }
        return count;
    }

    test::ScratchFolder folder_;
    FakeService fake_;
    std::shared_ptr<auth::TokenStore> store_ = auth::TokenStore::load_from(folder_.path() / "session.bin");
    std::shared_ptr<ApiClient> client_ = std::make_shared<ApiClient>(store_, fake_.base_url());
    std::shared_ptr<auth::AuthRepository> repository_ = auth::AuthRepository::create(client_);
    std::int64_t first_id_ = 0;
    std::int64_t second_id_ = 0;
    SessionData second_session_;
    Json second_data_;
};

TEST_F(SessionBoundRequestsTest, AChangeRefusedAfterTheNextSignInIsNeitherRenewedNorSentAgain)
{
    struct Case {
        const char* name;
        const char* path; // every change here is a POST
        Change change;
    };
    const Case cases[] = {
        {"new entry", "/api/transactions",
         [](ApiClient& client) {
             return status_of(create_transaction(
                 client,
                 TransactionCreateRequest{"expense", "Fietsreparatie", 45, "2025-03-04", "none", {}}));
         }},
        {"new savings goal", "/api/savings-goals",
         [](ApiClient& client) {
             SavingsGoalCreateRequest goal;
             goal.name = "Fiets";
             goal.target_amount = 900;
             return status_of(create_savings_goal(client, goal));
         }},
        {"budget start day", "/api/setCustomPeriod",
         [](ApiClient& client) { return status_of(set_custom_period(client, 25)); }},
        {"receipt upload", "/api/receipts/upload",
         [](ApiClient& client) { return status_of(upload_receipt(client, receipt_file("B", "b.jpg"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sign_in_first();
        fake_.clear_requests();
        const Status<ApiErrorKind> result =
            send_across_sign_out_and_in(c.path, [&] { return c.change(*client_); });
        EXPECT_FALSE(result.ok());
        if (!result.ok()) {
            EXPECT_EQ(result.error(), ApiErrorKind::unauthorized());
            EXPECT_EQ(result.error().display_text(), "Niet ingelogd");
        }
        EXPECT_EQ(fake_.count("POST", c.path), 1u);
        EXPECT_EQ(fake_.count("POST", kRefreshPath), 0u);
        expect_second_account_untouched();

        repository_->logout();
    }
}

TEST_F(SessionBoundRequestsTest, ARequestSentSignedOutIsNotResentWithTheTokenOfASignInMeanwhile)
{
    fake_.hold_requests("/api/userDetails");
    auto sent = std::async(std::launch::async, [&] { return get_user_details(*client_); });
    ASSERT_TRUE(fake_.wait_for_held(1));
    sign_in_second();
    second_session_ = store_->session();
    second_data_ = second_account_data();
    fake_.release_held();

    const auto result = sent.get();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ApiErrorKind::unauthorized());
    EXPECT_EQ(fake_.count("GET", "/api/userDetails"), 1u);
    expect_second_account_untouched();
}

// The add of a receipt scans first and uploads afterwards: when the scan outlasts the session the file was
// chosen in, the upload is not sent at all, not even to be refused.
TEST_F(SessionBoundRequestsTest, AReceiptRunPinnedToAnEndedSessionSendsNothing)
{
    sign_in_first();
    const auth::SessionGeneration chosen_in = store_->generation();
    const auto scan = send_across_sign_out_and_in("/api/receipts/scan-ai", [&] {
        return scan_receipt(SessionClient(*client_, chosen_in), "B", "bon.jpg");
    });
    ASSERT_FALSE(scan);
    EXPECT_EQ(scan.error(), ApiErrorKind::unauthorized());
    const auto uploaded = upload_receipt(SessionClient(*client_, chosen_in), receipt_file("B", "bon.jpg"));
    ASSERT_FALSE(uploaded);
    EXPECT_EQ(uploaded.error(), ApiErrorKind::unauthorized());

    EXPECT_EQ(fake_.count("POST", "/api/receipts/scan-ai"), 1u);
    EXPECT_EQ(fake_.count("POST", "/api/receipts/upload"), 0u);
    expect_second_account_untouched();
}

// Within one session nothing changes: a refused access token is renewed once and the change goes again.
TEST_F(SessionBoundRequestsTest, WithinOneSessionARefusedChangeIsRenewedAndSentAgain)
{
    sign_in_first();
    fake_.state().expire_access_tokens();

    ASSERT_TRUE(set_custom_period(*client_, 25));
    EXPECT_EQ(fake_.count("POST", "/api/setCustomPeriod"), 2u);
    EXPECT_EQ(fake_.count("POST", kRefreshPath), 1u);
    EXPECT_EQ(store_->has_user().second, first_id_);
    EXPECT_EQ(fake_.state().user_details(first_id_).value("customStartDay", 0), 25);
}

} // namespace
} // namespace tellura::api
