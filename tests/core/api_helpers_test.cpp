#include "core/api/api_error.hpp"
#include "core/api/base_url.hpp"
#include "core/api/message_body.hpp"
#include "core/api/mime_type.hpp"
#include "core/net/url_parts.hpp"
#include "core/settings.hpp"
#include "core/support/scratch_folder.hpp"

#include <gtest/gtest.h>
#include <string>

namespace tellura::api {
namespace {

TEST(ApiErrorKindTest, DisplayTextsAreTheFixedDutchTexts)
{
    EXPECT_EQ(ApiErrorKind::network("connect failed").display_text(),
              "Geen verbinding — controleer je internet en probeer opnieuw.");
    EXPECT_EQ(ApiErrorKind::unauthorized().display_text(), "Niet ingelogd");
    EXPECT_EQ(ApiErrorKind::server(422, "Bedrag ontbreekt").display_text(), "Bedrag ontbreekt");
    EXPECT_EQ(ApiErrorKind::decode("missing key").display_text(), "Er ging iets mis. Probeer het opnieuw.");
}

TEST(MimeTypeTest, ByExtensionInAnyLetterCase)
{
    EXPECT_EQ(mime_for_extension("BON.PNG"), "image/png");
    EXPECT_EQ(mime_for_extension("scan.WebP"), "image/webp");
    EXPECT_EQ(mime_for_extension("factuur.Pdf"), "application/pdf");
    EXPECT_EQ(mime_for_extension("foto.jpeg"), "image/jpeg");
    EXPECT_EQ(mime_for_extension("anim.gif"), "image/jpeg");
    EXPECT_EQ(mime_for_extension("zonder_extensie"), "image/jpeg");
    EXPECT_EQ(mime_for_extension("png"), "image/jpeg");
}

TEST(BaseUrlTest, EveryTrailingSlashGoes)
{
    EXPECT_EQ(strip_trailing_slashes("http://127.0.0.1:8080///"), "http://127.0.0.1:8080");
    EXPECT_EQ(strip_trailing_slashes("https://h/api/"), "https://h/api");
    EXPECT_EQ(strip_trailing_slashes("///"), "");
    EXPECT_EQ(strip_trailing_slashes(""), "");
}

TEST(BaseUrlTest, EnvironmentOverridesTheBuiltInEndpoint)
{
    {
        test::ScopedEnv env("TELLURA_BASE_URL", "http://127.0.0.1:9///");
        EXPECT_EQ(base_url_from_environment(), "http://127.0.0.1:9");
    }
    {
        test::ScopedEnv env("TELLURA_BASE_URL", "");
        EXPECT_EQ(base_url_from_environment(), "");
    }
    {
        // Not valid UTF-8: the built-in endpoint is used instead.
        test::ScopedEnv env("TELLURA_BASE_URL", "http://h\xff/");
        EXPECT_EQ(base_url_from_environment(), settings::kDefaultBaseUrl);
    }
    test::ScopedEnv env("TELLURA_BASE_URL", std::nullopt);
    EXPECT_EQ(base_url_from_environment(), settings::kDefaultBaseUrl);
}

TEST(MessageBodyTest, OnlyTopLevelStringsCount)
{
    struct Case {
        std::string body;
        std::optional<std::string> message;
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {R"({"message":"Doel opgeslagen"})", "Doel opgeslagen", std::nullopt},
        {R"({"message":12,"error":"nee"})", std::nullopt, "nee"},
        {R"({"nested":{"message":"deep"}})", std::nullopt, std::nullopt},
        {R"(["message","x"])", std::nullopt, std::nullopt},
        {R"({"message":"a","message":"b"})", "b", std::nullopt},
        {R"({"message":"a","message":null})", std::nullopt, std::nullopt},
        {"<html>Bad gateway</html>", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {R"({"message":"ok"} trailing)", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const MessageBody texts = read_message_body(c.body);
        EXPECT_EQ(texts.message, c.message) << c.body;
        EXPECT_EQ(texts.error, c.error) << c.body;
    }
}

TEST(MessageBodyTest, HostileNestingIsRefusedNotFollowed)
{
    std::string deep = R"({"message":"x","a":)";
    deep += std::string(100000, '[');
    deep += std::string(100000, ']');
    deep += "}";
    EXPECT_FALSE(read_message_body(deep).message.has_value());
}

TEST(UrlOriginTest, ComparesWhatLibcurlWouldConnectTo)
{
    const auto base = net::parse_origin("http://127.0.0.1:8080");
    ASSERT_TRUE(base);
    EXPECT_EQ(net::parse_origin("http://127.0.0.1:8080/pic.png"), base);
    EXPECT_EQ(net::parse_origin("HTTP://127.0.0.1:8080/pic.png"), base);
    EXPECT_NE(net::parse_origin("http://127.0.0.1:8080@other-host/x"), base);
    EXPECT_NE(net::parse_origin("http://127.0.0.1:8081/x"), base);
    EXPECT_NE(net::parse_origin("https://127.0.0.1:8080/x"), base);
    EXPECT_EQ(net::parse_origin("https://h.example/x"), net::parse_origin("https://H.example:443/y"));
    EXPECT_FALSE(net::parse_origin("/api/x"));
    EXPECT_FALSE(net::parse_origin(""));
}

TEST(UrlOriginTest, LoopbackHosts)
{
    for (const char* host : {"localhost", "127.0.0.1", "127.1.2.3", "[::1]"}) {
        EXPECT_TRUE(net::is_loopback_host(host)) << host;
    }
    for (const char* host : {"127.0.0.1.evil.example", "10.0.0.1", "example.com", "128.0.0.1"}) {
        EXPECT_FALSE(net::is_loopback_host(host)) << host;
    }
}

TEST(UrlOriginTest, LoggableUrlDropsUserInfoAndQuery)
{
    EXPECT_EQ(net::loggable_url("https://user:secret@h.example:8443/a/b?token=abc#frag"),
              "https://h.example:8443/a/b");
}

} // namespace
} // namespace tellura::api
