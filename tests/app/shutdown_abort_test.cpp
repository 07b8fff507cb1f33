// Closing the window must never wait for a request that hangs: shutdown aborts the running transfer.
#include "app/support/app_fixture.hpp"
#include "app/tasks/task_runner.hpp"
#include "core/net/abort.hpp"
#include "core/net/http_transport.hpp"
#include "fake_service/fake_service.hpp"

#include <QElapsedTimer>
#include <atomic>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// The test aborts every transfer of the process; the fixture lets them run again.
class Shutdown : public tellura::test::AppFixture {
protected:
    Shutdown()
        : AppFixture({.service = Service::empty})
    {
    }
};

TEST_F(Shutdown, AbortsARequestThatHangsOnTheServiceWithinOneSecond)
{
    fake().on("GET", "/slow", tellura::testing::ScriptedResponse::text(200, "late", "text/plain"));
    fake().hold_requests("/slow");

    std::atomic<bool> aborted{false};
    {
        tellura::app::TaskRunner runner;
        runner.set_abort_hook([] { tellura::net::abort_all_transfers(); });
        ASSERT_TRUE(runner.run([&] {
            const tellura::net::HttpTransport transport;
            tellura::net::HttpRequest request;
            request.url = fake().base_url() + "/slow";
            const auto result = transport.perform(request);
            aborted = !result.ok() && result.error().kind == tellura::net::TransportErrorKind::Aborted;
        }));
        ASSERT_TRUE(fake().wait_for_held(1));

        QElapsedTimer timer;
        timer.start();
        runner.shutdown();
        EXPECT_LT(timer.elapsed(), 1000);
    }
    EXPECT_TRUE(aborted);
}
