/*
 * Checks the language choice at two levels: the mapping from picker index to language code, and
 * the texts a loaded window's session gives after a switch. The window tests load the window
 * first, then build a LanguageSwitch on the fixture's engine and read the probe texts back through
 * the session. A refused code must leave both the current code and the texts as they were.
 */
#include "app/i18n/language_switch.hpp"
#include "window_fixture.hpp"

using tellura::app::LanguageSwitch;

TEST(LanguageCode, FollowsThePickerOrderAndFallsBackToDutch)
{
    const QStringList codes{"nl", "en", "de", "fr", "zh"};
    for (int i = 0; i < codes.size(); ++i)
        EXPECT_EQ(tellura::app::language_code(i), codes[i]);
    // The five codes take indexes 0 to 4, so -1 and 5 are the nearest values outside either end.
    EXPECT_EQ(tellura::app::language_code(-1), QStringLiteral("nl"));
    EXPECT_EQ(tellura::app::language_code(5), QStringLiteral("nl"));
}

TEST_F(WindowFixture, TheProbeTextsFollowTheSelectedLanguageAtOnce)
{
    ASSERT_TRUE(load_window());
    LanguageSwitch language(&engine);
    const auto* session = main_window.session();
    EXPECT_EQ(session->i18n_probe_income_text(), QStringLiteral("Inkomsten")) << "Dutch without any choice";
    EXPECT_EQ(session->i18n_probe_average_text(), QStringLiteral("gem. € 100 / maand"));

    struct Case {
        int index;
        const char* income;
        const char* average;
    };
    // Dutch comes last, so index 0 is also tried as a switch back from Chinese, not just as the
    // starting state.
    const Case cases[] = {
        {1, "Income", "avg. € 100 / month"},    {2, "Einnahmen", "Ø € 100 / Monat"},
        {3, "Revenus", "moy. € 100 / mois"},    {4, "收入", "均值 € 100 / 月"},
        {0, "Inkomsten", "gem. € 100 / maand"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(language.select(c.index).ok()) << c.index;
        EXPECT_EQ(language.current_code(), tellura::app::language_code(c.index));
        // No events are processed after select(), so the texts must already be right when it
        // returns.
        EXPECT_EQ(session->i18n_probe_income_text(), QString::fromUtf8(c.income));
        EXPECT_EQ(session->i18n_probe_average_text(), QString::fromUtf8(c.average));
    }
}

TEST_F(WindowFixture, ALanguageWithoutTranslationIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(load_window());
    LanguageSwitch language(&engine);
    // English is chosen first because a wrong fall back to Dutch would go unnoticed if Dutch were
    // still selected.
    ASSERT_TRUE(language.select(1).ok());

    const auto refused = language.select_code(QStringLiteral("xx"));
    ASSERT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().isEmpty());
    EXPECT_EQ(language.current_code(), QStringLiteral("en"));
    EXPECT_EQ(main_window.session()->i18n_probe_income_text(), QStringLiteral("Income"));
    ASSERT_TRUE(language.select(0).ok());
}
