/*
 * Checks the JSON text of a SessionData in both directions: encode_session_data writes it and
 * json::decode reads it. The exact text, the key order, the limits of the numbers and the repair
 * of broken UTF-8 are all fixed here.
 */
#include "core/json/strict_decoder.hpp"
#include "core/records/session_data.hpp"

#include <gtest/gtest.h>

namespace tellura {
namespace {

TEST(SessionData, EmptySessionIsWrittenWithAllKeysInOrder)
{
    // Unset texts are written as null rather than left out, so the five keys are present even for
    // an empty session.
    EXPECT_EQ(
        encode_session_data(SessionData{}),
        R"({"access_token":null,"refresh_token":null,"access_token_exp_ms":0,"user_id":0,"device_id":null})");
}

TEST(SessionData, TextsAreEscapedAndTheWrittenFormDecodesBack)
{
    SessionData session;
    session.access_token = "a\"b\\c\n\x01";
    session.refresh_token = "r\xC3\xA9"; // é
    // The lowest 64-bit value is computed because its digits without the sign do not fit a signed
    // 64-bit literal.
    session.access_token_exp_ms = -9223372036854775807 - 1;
    session.user_id = 9223372036854775807;
    session.device_id = "dev";

    const std::string text = encode_session_data(session);
    // Only the quote, the backslash and control characters are escaped; é stays as its two UTF-8
    // bytes.
    EXPECT_EQ(text, "{\"access_token\":\"a\\\"b\\\\c\\n\\u0001\",\"refresh_token\":\"r\xC3\xA9\","
                    "\"access_token_exp_ms\":-9223372036854775808,\"user_id\":9223372036854775807,"
                    "\"device_id\":\"dev\"}");
    auto decoded = json::decode<SessionData>(text);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded.value(), session);
}

TEST(SessionData, InvalidUtf8IsReplacedInsteadOfFailing)
{
    SessionData session;
    // The byte FF never occurs in UTF-8. It is written as U+FFFD, the bytes EF BF BD, which keeps
    // the text decodable.
    session.device_id = std::string("x\xFFy");
    const std::string text = encode_session_data(session);
    EXPECT_NE(text.find("\"device_id\":\"x\xEF\xBF\xBDy\""), std::string::npos) << text;
    EXPECT_TRUE(json::decode<SessionData>(text).ok());
}

TEST(SessionData, DecodesObjectAndArrayForms)
{
    struct Case {
        const char* body;
        bool ok;
    };
    // Null is fine for the texts but not for the numbers.
    const Case cases[] = {
        {R"({})", true},
        {R"({"user_id":7,"device_id":"d"})", true},
        {R"(["a","r",5,7,"d"])", true},
        {R"([null,null,0,0,null])", true},
        {R"([null,null,0,0])", false}, // the array form must reach device_id
        {R"([null,null,0,0,null,1])", false},
        {R"({"user_id":7.0})", false},
        {R"({"access_token":5})", false},
        {R"({"user_id":1,"user_id":1})", false},
        {R"({"access_token_exp_ms":null})", false},
        {"", false},
        {"{} {}", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json::decode<SessionData>(c.body).ok(), c.ok) << c.body;
    }
    auto array_form = json::decode<SessionData>(R"(["a","r",5,7,"d"])");
    ASSERT_TRUE(array_form.ok());
    EXPECT_EQ(array_form->access_token, "a");
    EXPECT_EQ(array_form->refresh_token, "r");
    EXPECT_EQ(array_form->access_token_exp_ms, 5);
    EXPECT_EQ(array_form->user_id, 7);
    EXPECT_EQ(array_form->device_id, "d");
}

} // namespace
} // namespace tellura
