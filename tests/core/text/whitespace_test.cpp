#include "core/text/whitespace.hpp"

#include <gtest/gtest.h>

namespace tellura {
namespace {

TEST(UnicodeWhiteSpace, TrimAndRemoveKeepEverythingElse)
{
    EXPECT_EQ(trim_unicode_white_space(" \t\u00a0de\u3000\r\n"), "de");
    EXPECT_EQ(trim_unicode_white_space("\u2003"), "");
    EXPECT_EQ(trim_unicode_white_space("a b"), "a b");
    EXPECT_EQ(trim_unicode_white_space("é "), "é");                // a multi-byte last letter stays
    EXPECT_EQ(trim_unicode_white_space("\xa0x\xa0"), "\xa0x\xa0"); // lone continuation bytes are not spaces
    // U+0085 is white space, a lone 0x85 byte is not.
    EXPECT_EQ(remove_unicode_white_space("1\u202f000\u00a0€ \xc2\x85|\x85"), "1000€|\x85");
    EXPECT_EQ(remove_unicode_white_space("中 文"), "中文");
}

} // namespace
} // namespace tellura
