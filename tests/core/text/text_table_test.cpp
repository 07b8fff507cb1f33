/*
 * Checks the translation table from its structure up to finished sentences. A Dutch text is the
 * key: tr looks it up and gives the text at a language's index, either one passed in or the
 * current one, and the tr_format functions then put values into the placeholders of what was
 * found. The current language is state shared by the tests, so each one that depends on it sets it
 * first and the fixture sets it back.
 */
#include "core/text/language.hpp"
#include "core/text/text_table.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tellura {
namespace {

class TextTable : public ::testing::Test {
protected:
    // Runs even when an assertion ends the test early, so a test that stops in French does not
    // change what tr returns in the next one.
    void TearDown() override { set_current_language(kLanguageDutch); }
};

std::size_t count_placeholders(std::string_view text)
{
    std::size_t n = 0;
    // Moving on by two skips the whole pair, so "{}{}" is found at 0 and 2 and counts as 2. A
    // search starting at the very end of the text is allowed and finds nothing.
    for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) {
        ++n;
    }
    return n;
}

TEST_F(TextTable, EveryEntryIsKeyedByItsDutchTextAndKeepsItsPlaceholders)
{
    // Adding or removing an entry means changing this number. It also keeps an empty table from
    // passing, since the loop would then check nothing.
    ASSERT_EQ(text_table().size(), 27u);
    for (const LanguageTexts& entry : text_table()) {
        for (std::int32_t language = 0; language < kLanguageCount; ++language) {
            EXPECT_FALSE(entry[static_cast<std::size_t>(language)].empty());
            // Values are filled in by position and a surplus one is dropped, so a translation with
            // fewer placeholders than the Dutch text would silently lose a value.
            EXPECT_EQ(count_placeholders(entry[static_cast<std::size_t>(language)]),
                      count_placeholders(entry[0]))
                << entry[0] << " in language " << language;
            // Looking up the entry's own key has to lead back to this entry. Two entries with the
            // same Dutch text but different translations would fail here.
            EXPECT_EQ(tr(entry[0], language), entry[static_cast<std::size_t>(language)]);
        }
        // No three-dot ellipsis anywhere: the ellipsis is the single character.
        for (std::string_view text : entry) {
            EXPECT_EQ(text.find("..."), std::string_view::npos) << text;
        }
    }
}

// Punctuation spelled out byte by byte: … E2 80 A6, — E2 80 94, · C2 B7, ° C2 B0, ： EF BC 9A, （ EF BC 88,
// ） EF BC 89, 。 E3 80 82.
TEST_F(TextTable, SampleEntriesMatchByteForByteInAllFiveLanguages)
{
    struct Sample {
        const char* key;
        LanguageTexts texts;
    };
    // Some literals are split after an escape because a hex escape takes in every hex digit that
    // follows: in "\x89chec" the c would become part of the number. The Chinese texts also hold
    // plain characters, so they match only if the compiler keeps them as UTF-8.
    const Sample samples[] = {
        {"Bezig\xE2\x80\xA6",
         {"Bezig\xE2\x80\xA6", "Working\xE2\x80\xA6", "Wird verarbeitet\xE2\x80\xA6", "En cours\xE2\x80\xA6",
          "\xE5\xA4\x84\xE7\x90\x86\xE4\xB8\xAD\xE2\x80\xA6"}},
        {"Bonnetje opgeslagen \xE2\x80\x94 {} regels herkend.",
         {"Bonnetje opgeslagen \xE2\x80\x94 {} regels herkend.",
          "Receipt saved \xE2\x80\x94 {} lines recognized.",
          "Beleg gespeichert \xE2\x80\x94 {} Zeilen erkannt.",
          "Re\xC3\xA7u enregistr\xC3\xA9 \xE2\x80\x94 {} lignes reconnues.",
          "收据已保存\xE2\x80\x94\xE2\x80\x94识别出 {} 行\xE3\x80\x82"}},
        {"Upload mislukt: {}",
         {"Upload mislukt: {}", "Upload failed: {}", "Upload fehlgeschlagen: {}",
          "\xC3\x89"
          "chec du t\xC3\xA9l\xC3\xA9versement : {}",
          "上传失败\xEF\xBC\x9A{}"}},
        {"{} kosten \xC2\xB7 {} inkomsten",
         {"{} kosten \xC2\xB7 {} inkomsten", "{} expenses \xC2\xB7 {} income",
          "{} Ausgaben \xC2\xB7 {} Einnahmen", "{} d\xC3\xA9penses \xC2\xB7 {} revenus",
          "{} 笔支出 \xC2\xB7 {} 笔收入"}},
        {"Ingelogd als gebruiker #{}",
         {"Ingelogd als gebruiker #{}", "Logged in as user #{}", "Angemeldet als Benutzer #{}",
          "Connect\xC3\xA9 en tant qu'utilisateur n\xC2\xB0{}", "已登录为用户 #{}"}},
        {"Transactie bewerkt: {} ({})",
         {"Transactie bewerkt: {} ({})", "Transaction edited: {} ({})", "Transaktion bearbeitet: {} ({})",
          "Transaction modifi\xC3\xA9"
          "e : {} ({})",
          "交易已编辑\xEF\xBC\x9A{}\xEF\xBC\x88{}\xEF\xBC\x89"}},
        {"Nieuw wachtwoord moet minstens 12 tekens zijn.",
         {"Nieuw wachtwoord moet minstens 12 tekens zijn.", "New password must be at least 12 characters.",
          "Neues Passwort muss mindestens 12 Zeichen haben.",
          "Le nouveau mot de passe doit comporter au moins 12 caract\xC3\xA8res.",
          "新密码至少需要 12 个字符。"}},
        {"Sparen", {"Sparen", "Savings", "Sparen", "\xC3\x89pargne", "储蓄"}},
        {"Geen omschrijving",
         {"Geen omschrijving", "No description", "Keine Beschreibung", "Aucune description", "无描述"}},
    };
    for (const Sample& s : samples) {
        for (std::int32_t language = 0; language < kLanguageCount; ++language) {
            set_current_language(language);
            EXPECT_EQ(tr(s.key), s.texts[static_cast<std::size_t>(language)]) << s.key << " in " << language;
            // This picks from the array it is given, without a key, and must follow the same
            // current language as tr.
            EXPECT_EQ(current_language_text(s.texts), s.texts[static_cast<std::size_t>(language)]);
        }
    }
}

TEST_F(TextTable, LanguageIndexIsClamped)
{
    struct Case {
        std::int32_t language;
        const char* text;
    };
    // Indexes below 0 act as 0 and those above 4 as 4, so 7 gives the Chinese text. The lowest
    // value is written as a subtraction because 2147483648 by itself does not fit a 32-bit int.
    const Case cases[] = {
        {-1, "Sparen"}, {-2147483647 - 1, "Sparen"}, {0, "Sparen"},
        {2, "Sparen"},  {3, "\xC3\x89pargne"},       {4, "储蓄"},
        {7, "储蓄"},    {2147483647, "储蓄"},
    };
    for (const Case& c : cases) {
        set_current_language(c.language);
        // The limit has to hold both for a language that was set and for one passed with the call.
        EXPECT_EQ(tr("Sparen"), c.text) << "language " << c.language;
        EXPECT_EQ(tr("Sparen", c.language), c.text) << "language " << c.language;
    }
}

TEST_F(TextTable, MissingKeysComeBackUnchanged)
{
    // In Dutch a key that is found also comes back unchanged, so a wrong match would go unnoticed.
    // In English, matching "Bezig…" would show up as "Working…".
    set_current_language(kLanguageEnglish);
    EXPECT_EQ(tr("Bezig..."), "Bezig..."); // three full stops are not the ellipsis
    // Keys match exactly: a lower-case first letter here, or a leading space in the next line, is
    // enough to miss.
    EXPECT_EQ(tr("bezig\xE2\x80\xA6"), "bezig\xE2\x80\xA6");
    EXPECT_EQ(tr(" Sparen"), " Sparen");
    EXPECT_EQ(tr(""), "");
    EXPECT_EQ(tr("Savings"), "Savings"); // only Dutch texts are keys
}

// Filling before the lookup would search for "3 kosten · 5 inkomsten", which is no key, and leave
// it in Dutch. Searching from the front again after each value would put the 5 into a first value
// of "{}", giving "5 dépenses · {} revenus".
TEST_F(TextTable, PlaceholdersAreFilledInOnePassAfterTheLookup)
{
    set_current_language(kLanguageEnglish);
    EXPECT_EQ(tr_format2("{} kosten \xC2\xB7 {} inkomsten", "3", "5"), "3 expenses \xC2\xB7 5 income");
    set_current_language(kLanguageChinese);
    EXPECT_EQ(tr_format1("Upload mislukt: {}", "time-out"), "上传失败\xEF\xBC\x9Atime-out");
    EXPECT_EQ(tr_format2("Transactie bewerkt: {} ({})", "Huur", "€ 950,00"),
              "交易已编辑\xEF\xBC\x9AHuur\xEF\xBC\x88€ 950,00\xEF\xBC\x89");

    set_current_language(kLanguageFrench);
    // A key outside the table is still filled.
    EXPECT_EQ(tr_format1("Onbekend {} en {}", "a"), "Onbekend a en {}");
    // Without a placeholder the value is dropped; a surplus value likewise.
    EXPECT_EQ(tr_format1("Sparen", "x"), "\xC3\x89pargne");
    EXPECT_EQ(tr_format2("door {}", "Ann", "Bob"), "par Ann");
    // Values go in verbatim and are never searched again.
    EXPECT_EQ(tr_format2("{} kosten \xC2\xB7 {} inkomsten", "{}", "5"),
              "{} d\xC3\xA9penses \xC2\xB7 5 revenus");
    EXPECT_EQ(tr_format2("{} kosten \xC2\xB7 {} inkomsten", "a{}b", "{}"),
              "a{}b d\xC3\xA9penses \xC2\xB7 {} revenus");
    EXPECT_EQ(tr_format1("door {}", "{}{}"), "par {}{}");
    // With too few values, the placeholders left over stay in the text.
    EXPECT_EQ(fill_placeholders("{}{}{}", {"1", "2"}), "12{}");
    // Doubled braces are no escape here, unlike in std::format: the inner pair is the placeholder
    // and the outer braces remain.
    EXPECT_EQ(fill_placeholders("{{}}", {"x"}), "{x}");
}

} // namespace
} // namespace tellura
