// A load that makes several reads in one task makes all of them within the session it started in: when its
// user signs out and another account signs in while the load's first read waits at the service, none of its
// later reads goes out, and so none goes out with the next account's token.
#include "app/support/app_fixture.hpp"
#include "app/loads/calendar_load.hpp"
#include "app/loads/dashboard_load.hpp"
#include "app/loads/insights_load.hpp"
#include "app/loads/receipts_load.hpp"
#include "fake_service/png_image.hpp"

#include <functional>
#include <ostream>
#include <string>

using namespace tellura::app;
using tellura::testing::TransactionSeed;

namespace {

struct MultiReadLoad {
    const char* name;
    // Its first read, held at the service while the user changes.
    const char* first_read;
    // What the first user holds, so that the load has later reads to make.
    std::function<void(tellura::testing::FakeState&, std::int64_t user)> seed;
    std::function<void(const LoadContext&, MainWindow&, const tellura::app::SharedCells&)> start;
};

void PrintTo(const MultiReadLoad& load, std::ostream* out)
{
    *out << load.name;
}

const MultiReadLoad kLoads[] = {
    {"dashboard", "/api/userDetails",
     [](tellura::testing::FakeState& state, std::int64_t user) {
         // A picture of the user's own, so the load asks for it after the details.
         state.set_avatar(user, "/uploads/avatars/anna.png", tellura::testing::tiny_png());
     },
     [](const LoadContext& context, MainWindow& window, const tellura::app::SharedCells& cells) {
         start_dashboard_load(context, window, cells.dashboard_month);
     }},
    {"receipts", "/api/receipts/list",
     [](tellura::testing::FakeState& state, std::int64_t user) {
         const auto id = state.add_transaction(
             user, TransactionSeed{.description = "Markt", .amount = 12, .date = "2024-03-05"});
         state.add_receipt(user, id, tellura::testing::tiny_png(), "markt.png");
     },
     [](const LoadContext& context, MainWindow& window, const tellura::app::SharedCells&) {
         start_receipts_load(context, window);
     }},
    {"insights", "/api/forecast/inzicht", [](tellura::testing::FakeState&, std::int64_t) {},
     [](const LoadContext& context, MainWindow& window, const tellura::app::SharedCells&) {
         start_insights_load(context, window, 2025);
     }},
    // With a period that starts on the 25th the calendar asks for the month before as well.
    {"calendar", "/api/transactions", [](tellura::testing::FakeState&, std::int64_t) {},
     [](const LoadContext& context, MainWindow& window, const tellura::app::SharedCells&) {
         tellura::set_period_start_day(25);
         start_calendar_load(context, window, tellura::YearMonth{2025, 3});
     }},
};

class SessionBoundLoads : public tellura::test::AppFixture, public ::testing::WithParamInterface<MultiReadLoad> {
protected:
    SessionBoundLoads() : AppFixture({.service = Service::empty, .workers = 4, .window = true}) {}
};

TEST_P(SessionBoundLoads, NoLaterReadGoesOutAfterTheNextAccountHasSignedIn)
{
    const MultiReadLoad& load = GetParam();
    const auto first_user = sign_in();
    const std::string first_token = *store_->access_token();
    load.seed(fake().state(), first_user);

    fake().hold_requests(load.first_read);
    load.start(load_context(), window(), cells_);
    ASSERT_TRUE(fake().wait_for_held(1));

    // Sign-out, then a sign-in of another account, as the window does them.
    scope_->end();
    ASSERT_TRUE(store_->clear());
    sign_in({.username = "bert", .email = "bert@tellura.test", .password = "Wachtwoord-2025!"});
    const std::string second_token = *store_->access_token();

    fake().release_held();
    // Shutting the pool down waits for the load's task to end: every read it makes has been made by then.
    runner().shutdown();

    const auto requests = fake().requests();
    for (const auto& request : requests)
        EXPECT_NE(request.header("Authorization"), "Bearer " + second_token) << request.target;
    ASSERT_EQ(requests.size(), 1u) << "only the first read went out";
    EXPECT_EQ(requests.front().header("Authorization"), "Bearer " + first_token);
}

INSTANTIATE_TEST_SUITE_P(MultiReadLoads, SessionBoundLoads, ::testing::ValuesIn(kLoads),
                         [](const ::testing::TestParamInfo<MultiReadLoad>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
