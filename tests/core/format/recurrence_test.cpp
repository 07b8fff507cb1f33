/*
 * Checks the lookups between recurrence codes, their indexes and the Dutch labels shown for them.
 * Index 0 stands both for one-time and for an unknown code, so only the text decides whether
 * something recurs.
 */
#include "core/format/recurrence.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tellura {
namespace {

TEST(Recurrence, CodesIndicesAndLabels)
{
    struct Case {
        std::optional<std::string> code;
        std::int32_t index;
        const char* label;
        bool recurring;
    };
    const Case cases[] = {
        {std::nullopt, 0, "Eenmalig", false},
        {"none", 0, "Eenmalig", false},
        {"geen", 0, "Eenmalig", false},
        {"", 0, "Eenmalig", false},
        {"wekelijks", 1, "Wekelijks", true},
        {"tweewekelijks", 2, "Tweewekelijks", true},
        {"4-wekelijks", 3, "4-Wekelijks", true},
        {"maandelijks", 4, "Maandelijks", true},
        {"kwartaal", 5, "Per kwartaal", true},
        {"halfjaar", 6, "Halfjaarlijks", true},
        {"jaarlijks", 7, "Jaarlijks", true},
        // Compared exactly: an unknown spelling recurs, has index 0 and shows as written.
        {"Maandelijks", 0, "Maandelijks", true},
        {"dagelijks", 0, "dagelijks", true},
        {"None", 0, "None", true},
        {" none", 0, " none", true},
    };
    // The placeholder only names the case in a failure message; the functions get the optional
    // itself, so absent and empty are tried separately.
    for (const Case& c : cases) {
        const std::string name = c.code.value_or("<absent>");
        EXPECT_EQ(recurrence_index_of_code(c.code), c.index) << name;
        EXPECT_EQ(recurrence_label_of_code(c.code), c.label) << name;
        EXPECT_EQ(is_recurring_code(c.code), c.recurring) << name;
    }
}

TEST(Recurrence, CodeOfIndexRoundTripsAndFallsBackToNone)
{
    // Starts at 1 because 0 cannot round-trip for each code: "geen" gives index 0, which comes
    // back as "none".
    for (std::int32_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(recurrence_index_of_code(recurrence_code_of_index(i)), i);
    }
    EXPECT_EQ(recurrence_code_of_index(0), "none");
    EXPECT_EQ(recurrence_code_of_index(4), "maandelijks");
    // -1 and 8 lie just outside the range 0 to 7 and must not reach past the known codes.
    EXPECT_EQ(recurrence_code_of_index(-1), "none");
    EXPECT_EQ(recurrence_code_of_index(8), "none");
}

} // namespace
} // namespace tellura
