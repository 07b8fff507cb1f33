#include "core/format/money.hpp"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <optional>
#include <stdlib.h>
#include <string>

namespace tellura {
namespace {

struct AmountCase {
    double amount;
    const char* text;
};

TEST(FormatAmount, RoundsTheExactBinaryValueAndGroupsThousands)
{
    const AmountCase cases[] = {
        {0.0, "€ 0,00"},
        {-0.0, "€ 0,00"},
        {-12.5, "€ 12,50"},
        {2.675, "€ 2,67"},       // stored as 2.67499999…
        {0.125, "€ 0,12"},       // an exact tie goes to the even digit
        {0.375, "€ 0,38"},       // … in both directions
        {1.005, "€ 1,00"},       // stored below the tie
        {999.995, "€ 1.000,00"}, // stored above the tie; the carry opens a new group
        {-0.004, "€ 0,00"},
        {0.005, "€ 0,01"}, // stored as 0.005000000000000000104…
        {1234.5, "€ 1.234,50"},
        {100.0, "€ 100,00"},
        {999.0, "€ 999,00"},
        {1000.0, "€ 1.000,00"},
        {12345.678, "€ 12.345,68"},
        {123456.0, "€ 123.456,00"},
        {1000000.0, "€ 1.000.000,00"},
        {-1234567.891, "€ 1.234.567,89"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(format_amount(c.amount), c.text) << "amount " << c.amount;
    }
}

TEST(FormatAmount, MissingAndNonFiniteAmountsShowAsZero)
{
    EXPECT_EQ(format_amount(std::optional<double>{}), "€ 0,00");
    EXPECT_EQ(format_amount(std::optional<double>{42.1}), "€ 42,10");
    EXPECT_EQ(format_amount(std::numeric_limits<double>::infinity()), "€ 0,00");
    EXPECT_EQ(format_amount(std::numeric_limits<double>::quiet_NaN()), "€ 0,00");
}

TEST(FormatAmount, LargestDoubleIsGroupedInFull)
{
    const std::string text = format_amount(std::numeric_limits<double>::max());
    EXPECT_EQ(text.substr(0, std::string("€ 179.769.313").size()), "€ 179.769.313");
    EXPECT_EQ(text.substr(text.size() - 3), ",00");
    // 309 digits in 103 groups of three.
    EXPECT_EQ(text.size(), std::string("€ ").size() + 309 + 102 + 3);
}

TEST(ParseAmountInput, ReadsTypedAmounts)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12,50", 12.5},
        {"1.234,56", 1234.56},
        {"€ 1.234,56", 1234.56},
        {"€ 3", 3.0},
        {"€12", 12.0},
        {"-3", -3.0},
        {"+3", 3.0},
        {"12.50", 12.5},
        {"1.23", 1.23},             // without a comma the point is a decimal point
        {"1.234", std::nullopt},    // money has cents: a third decimal is refused, not read as 1.234
        {"1.500", std::nullopt},    // fifteen hundred to a Dutch reader, never € 1,50
        {"1,234.56", std::nullopt}, // points go first, giving 1.23456
        {"12,345.67", std::nullopt},
        {"0,125", std::nullopt},
        {"12.500", std::nullopt}, // trailing zeros count: the text says more than cents
        {"1.2345e2", 123.45},     // the exponent moves the point
        {"1e-3", std::nullopt},
        {"5e-2", 0.05},
        {"1 000", 1000.0},
        {"1\u00a0000,5", 1000.5}, // no-break space
        {"\u2009 7 \u3000", 7.0}, // thin and ideographic spaces
        {"1e3", 1000.0},
        {",5", 0.5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"€", std::nullopt},
        {"abc", std::nullopt},
        {"12,5,0", std::nullopt},
        {"12abc", std::nullopt},
        {"+-3", std::nullopt},
        {"--3", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt}, // would be infinite
        {"-1e999", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_amount_input(c.text), c.value) << "input \"" << c.text << "\"";
    }
}

#ifndef _WIN32 // glibc locales, compiled on the fly
// The user's locale must never reach a money text. Finds (or cheaply builds) a locale whose decimal
// separator is a comma and makes it the global one for the duration of a test.
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* saved = std::setlocale(LC_ALL, nullptr);
        saved_c_locale_ = saved ? saved : "C";
        saved_cpp_locale_ = std::locale();
        if (!activate_any()) {
            build_private_locale();
            if (!activate_any()) {
                GTEST_SKIP() << "no decimal-comma locale is available";
            }
        }
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    void TearDown() override
    {
        std::locale::global(saved_cpp_locale_);
        std::setlocale(LC_ALL, saved_c_locale_.c_str());
        if (!private_dir_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(private_dir_, ignored);
            ::unsetenv("LOCPATH");
        }
    }

private:
    bool activate_any()
    {
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "nl_NL.UTF-8", "fr_FR.UTF-8", "de_DE.ISO-8859-1", "de_DE"}) {
            try {
                std::locale::global(std::locale(name)); // also sets the C locale
            } catch (const std::runtime_error&) {
                continue;
            }
            if (std::string(std::localeconv()->decimal_point) == ",") {
                return true;
            }
        }
        std::locale::global(saved_cpp_locale_);
        std::setlocale(LC_ALL, saved_c_locale_.c_str());
        return false;
    }

    // glibc compiles a locale from its sources in well under a second; LOCPATH points at the result.
    void build_private_locale()
    {
        if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE") ||
            !std::filesystem::exists("/usr/bin/localedef")) {
            return;
        }
        std::string dir_template =
            (std::filesystem::temp_directory_path() / "tellura-locale-XXXXXX").string();
        if (::mkdtemp(dir_template.data()) == nullptr) {
            return;
        }
        private_dir_ = dir_template;
        const std::string command = "/usr/bin/localedef -i de_DE -f ISO-8859-1 '" +
                                    (private_dir_ / "de_DE.ISO-8859-1").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            return;
        }
        ::setenv("LOCPATH", private_dir_.c_str(), 1);
    }

    std::string saved_c_locale_;
    std::locale saved_cpp_locale_;
    std::filesystem::path private_dir_;
};

TEST_F(DecimalCommaLocale, MoneyTextsIgnoreTheLocale)
{
    EXPECT_EQ(format_amount(1234.5), "€ 1.234,50");
    EXPECT_EQ(format_amount(2.675), "€ 2,67");
    EXPECT_EQ(parse_amount_input("12.50"), 12.5);
    EXPECT_EQ(parse_amount_input("1.234,56"), 1234.56);
}
#endif

} // namespace
} // namespace tellura
