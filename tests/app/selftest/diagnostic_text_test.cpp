/*
 * Pins down, character for character, the text forms used in self-test output: quoted strings,
 * error and sign-in variants, optional indexes, two-decimal numbers, repaired UTF-8 and shortened
 * text. The cases are plain input and expected output pairs with no shared state, so they can run
 * in any order. Non-ASCII bytes are written as hex escapes where the input or the replacement
 * character U+FFFD matters.
 */
#include "app/selftest/diagnostic_text.hpp"

#include <gtest/gtest.h>

namespace tellura::selftest {
namespace {

TEST(DiagnosticText, QuotesAndEscapesOnlyQuotesBackslashesAndControlCharacters)
{
    struct Case {
        std::string text;
        std::string quoted;
    };
    // The NUL case passes its length, 3 + 1 + 4 = 8, because building the string from a bare
    // literal would stop at the NUL. The last case shows that an ill-formed byte becomes U+FFFD
    // rather than an escape.
    const Case cases[] = {
        {"", "\"\""},
        {"Onjuiste gebruikersnaam of wachtwoord.", "\"Onjuiste gebruikersnaam of wachtwoord.\""},
        {"zeg \"hoi\" \\ weg", "\"zeg \\\"hoi\\\" \\\\ weg\""},
        {"a\tb\rc\nd", "\"a\\tb\\rc\\nd\""},
        {std::string("nul\0byte", 8), "\"nul\\0byte\""},
        {"\x1b[0m\x7f", "\"\\u{1b}[0m\\u{7f}\""},
        {"\xc2\x85", "\"\\u{85}\""},                                      // a C1 control character
        {"Geen verbinding — 收入 'x'", "\"Geen verbinding — 收入 'x'\""}, // printable text stays as it is
        {"bad\xff", "\"bad\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quoted_text(c.text), c.quoted) << c.text;
    }
}

TEST(DiagnosticText, ErrorsAndSignInOutcomesShowTheirVariantAndDetail)
{
    using api::ApiErrorKind;
    // The detail goes through the same quoting as above, so a quote inside a message arrives
    // escaped and the form stays on one line.
    EXPECT_EQ(api_error_form(ApiErrorKind::network("Could not resolve host: x")),
              "Network(\"Could not resolve host: x\")");
    EXPECT_EQ(api_error_form(ApiErrorKind::decode("missing key \"id\"")),
              "Decode(\"missing key \\\"id\\\"\")");
    EXPECT_EQ(api_error_form(ApiErrorKind::server(404, "HTTP 404")),
              "Server { status: 404, message: \"HTTP 404\" }");
    EXPECT_EQ(api_error_form(ApiErrorKind::unauthorized()), "Unauthorized");

    using auth::LoginOutcome;
    EXPECT_EQ(login_outcome_form(LoginOutcome::success()), "Success");
    EXPECT_EQ(login_outcome_form(LoginOutcome::needs_two_factor()), "NeedsTwoFactor");
    EXPECT_EQ(login_outcome_form(LoginOutcome::failure("Onjuiste \"gegevens\"\n")),
              "Failure(\"Onjuiste \\\"gegevens\\\"\\n\")");
}

TEST(DiagnosticText, OptionalIndexAndTwoDecimals)
{
    EXPECT_EQ(optional_index_form(std::nullopt), "None");
    // Index 0 is a real choice and must stay distinct from no index at all.
    EXPECT_EQ(optional_index_form(0), "Some(0)");
    EXPECT_EQ(optional_index_form(4), "Some(4)");

    EXPECT_EQ(fixed_two_decimals(0), "0.00");
    EXPECT_EQ(fixed_two_decimals(1234567.891), "1234567.89");
    EXPECT_EQ(fixed_two_decimals(-12.5), "-12.50");
    EXPECT_EQ(fixed_two_decimals(0.125), "0.12"); // the nearest double lies below the half
    // 2.675 is stored slightly below its written value and so rounds down, while 0.125 is exact in
    // binary and its tie goes to the even digit.
    EXPECT_EQ(fixed_two_decimals(2.675), "2.67");
    EXPECT_EQ(fixed_two_decimals(1e21), "1000000000000000000000.00");
}

TEST(DiagnosticText, LossyUtf8ReplacesEachIllFormedPartOnce)
{
    EXPECT_EQ(utf8_lossy("plain € text"), "plain € text");
    // A truncated three-byte sequence is one replacement; a stray continuation byte is one each.
    EXPECT_EQ(utf8_lossy("a\xe2\x82z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(utf8_lossy("\x80\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // A surrogate's encoding is three replacements: its lead byte cannot continue with 0xA0.
    EXPECT_EQ(utf8_lossy("\xed\xa0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // A four-byte sequence missing its last byte at the end of the text also counts as one part.
    EXPECT_EQ(utf8_lossy("\xf0\x9f\x98"), "\xEF\xBF\xBD");
}

TEST(DiagnosticText, FirstCharactersCountsCodePointsNotBytes)
{
    EXPECT_EQ(first_characters("abc", 5), "abc");
    // Each euro sign takes three bytes, so two characters here are six bytes; a byte limit of 2
    // would split the first one.
    EXPECT_EQ(first_characters("€€€", 2), "€€");
    EXPECT_EQ(first_characters("ab收入", 3), "ab收");
    EXPECT_EQ(first_characters("", 3), "");
}

} // namespace
} // namespace tellura::selftest
