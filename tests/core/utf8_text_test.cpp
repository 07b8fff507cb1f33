#include "core/util/utf8_text.hpp"

#include <gtest/gtest.h>

namespace tellura {
namespace {

TEST(Utf8Text, TellsWellFormedFromMalformed)
{
    struct Case {
        std::string_view bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"\xE2\x82\xAC 12", true},   // euro sign
        {"\xF0\x9F\x92\xB6", true},  // four-byte sequence
        {"\xFF", false},             // never a lead byte
        {"\xC0\xAF", false},         // overlong "/"
        {"\xE0\x80\xAF", false},     // overlong, three bytes
        {"\xED\xA0\x80", false},     // surrogate half
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xE2\x82", false},         // cut short at the end
        {"\xE2\x41\xAC", false},     // continuation byte missing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::is_valid(c.bytes), c.valid) << testing::PrintToString(std::string(c.bytes));
    }
}

TEST(Utf8Text, TrimsUnicodeWhiteSpaceAtBothEndsOnly)
{
    EXPECT_EQ(utf8::trim_white_space(" de\n"), "de");
    EXPECT_EQ(utf8::trim_white_space("\xE3\x80\x80zh\xC2\xA0"), "zh"); // ideographic space, no-break space
    EXPECT_EQ(utf8::trim_white_space("\t a b \r\n"), "a b");
    EXPECT_EQ(utf8::trim_white_space(" \n\t\xE2\x80\xA8 "), "");
    EXPECT_EQ(utf8::trim_white_space(""), "");
    EXPECT_EQ(utf8::trim_white_space("\xE2\x80\x8B"
                                     "x"),
              "\xE2\x80\x8B"
              "x"); // zero-width space is no white space
}

} // namespace
} // namespace tellura
