// The connection check itself, pointed at the fake service (the program always asks the built-in endpoint).
#include "app/selftest/service_check.hpp"
#include "fake_service/fake_service.hpp"

#include <gtest/gtest.h>

namespace tellura::selftest {
namespace {

using tellura::testing::FakeService;
using tellura::testing::ScriptedResponse;

TEST(ServiceCheck, AnyAnswerCountsAndShowsItsStatusAndTheFirst180Characters)
{
    FakeService service;
    struct Case {
        const char* name;
        ScriptedResponse answer;
        std::string text;
    };
    // 6 characters of tag and 173 x's make 179, so the euro sign is the 180th. It takes three
    // bytes, and a cut by bytes would break it.
    const std::string page = "<html>" + std::string(173, 'x') + "€ niet gevonden</html>";
    // An error status or an empty body still counts as an answer. When the body breaks off, the
    // status is kept and the text after the dash is empty.
    const Case cases[] = {
        {"a page of text with 404, cut after its 180th character, which is not ASCII",
         ScriptedResponse::text(404, page, "text/html"), "HTTP 404 — <html>" + std::string(173, 'x') + "€"},
        {"a short JSON answer", ScriptedResponse::text(200, "{\"name\":\"Tellura\"}", "application/json"),
         "HTTP 200 — {\"name\":\"Tellura\"}"},
        {"an empty answer", ScriptedResponse::empty(503), "HTTP 503 — "},
        {"a body that breaks off counts as empty", ScriptedResponse::cut_mid_body(std::string(500, 'y'), 20),
         "HTTP 200 — "},
    };
    for (const Case& c : cases) {
        service.clear_routes();
        service.on("GET", "/api/app-info", c.answer);
        // The two added slashes must not reach the service; the request target checked after the
        // loop has a single one.
        const auto checked = check_service(service.base_url() + "//");
        ASSERT_TRUE(checked.ok()) << c.name << ": " << checked.error();
        EXPECT_EQ(checked.value(), c.text) << c.name;
    }

    const auto request = service.last_request("GET", "/api/app-info");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->target, "/api/app-info");
    EXPECT_EQ(request->header("User-Agent"), "TelluraDesktop/0.1 (Windows; Qt)");
    // The check works without a session and sends no credentials.
    EXPECT_FALSE(request->has_header("Authorization"));
}

TEST(ServiceCheck, NoAnswerGivesTheClientsErrorText)
{
    std::string base_url;
    {
        // The service lives just long enough to give an address. After this block nobody answers
        // there, so the check must return an error with some text, whose wording is left open.
        FakeService gone;
        base_url = gone.base_url();
    }
    const auto checked = check_service(base_url);
    ASSERT_FALSE(checked.ok());
    EXPECT_FALSE(checked.error().empty());
}

} // namespace
} // namespace tellura::selftest
