/*
 * Checks parse_hex_color against a table of accepted and refused texts, where a refusal is an
 * empty optional.
 */
#include "core/format/color.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace tellura {
namespace {

TEST(ParseHexColor, ReadsServiceColours)
{
    const Rgba accent{0x00, 0xb2, 0xb8, 255};
    struct Case {
        const char* text;
        std::optional<Rgba> color;
    };
    // "#+a+b+c" passes because each pair of characters is read as a hex number that may start with
    // a plus: +a is 10, +b 11 and +c 12. A minus is refused.
    const Case cases[] = {
        {"#00b2b8", accent},
        {"##00B2B8", accent},
        {"  00b2b8\t", accent},
        {"\u00a0#00b2b8\u3000", accent},
        {"#ffffff", Rgba{255, 255, 255, 255}},
        {"#+a+b+c", Rgba{10, 11, 12, 255}},
        {"#0b2", std::nullopt},
        {"#00b2b8ff", std::nullopt},
        {"#00b2bg", std::nullopt},
        {"#-1-1-1", std::nullopt},
        {"#00 2b8", std::nullopt},
        {"#00b2\u00e9", std::nullopt}, // six bytes, but not ASCII
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_hex_color(c.text), c.color) << "text \"" << c.text << "\"";
    }
}

} // namespace
} // namespace tellura
