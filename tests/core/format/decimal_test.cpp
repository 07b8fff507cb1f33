/*
 * Pins both directions between integers and plain decimal text: writing gives bare digits with at
 * most a leading minus, and reading gives a value only when the whole text is one number that fits
 * the 32-bit result, else nullopt.
 */
#include "core/format/decimal.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace tellura {
namespace {

TEST(Decimal, IntegerText)
{
    EXPECT_EQ(integer_text(0), "0");
    EXPECT_EQ(integer_text(-42), "-42");
    EXPECT_EQ(integer_text(1234567), "1234567"); // never grouped
    // The minimum has no positive int64 counterpart, so code that negates first and then writes
    // digits would overflow here.
    EXPECT_EQ(integer_text(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Decimal, ParsesOnlyWholeSignedDigitTexts)
{
    EXPECT_EQ(parse_unsigned_decimal("07"), 7u);
    EXPECT_EQ(parse_unsigned_decimal("+7"), 7u);
    EXPECT_EQ(parse_unsigned_decimal("4294967295"), 4294967295u);
    for (const char* bad : {"", "+", "-7", "++7", "+-7", " 7", "7 ", "7a", "4294967296", "0x7"}) {
        EXPECT_EQ(parse_unsigned_decimal(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(parse_signed_decimal("-7"), -7);
    EXPECT_EQ(parse_signed_decimal("+7"), 7);
    EXPECT_EQ(parse_signed_decimal("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* bad : {"", "-", "+", "--7", "-+7", "+-7", "2147483648", "7.0"}) {
        EXPECT_EQ(parse_signed_decimal(bad), std::nullopt) << bad;
    }
}

} // namespace
} // namespace tellura
