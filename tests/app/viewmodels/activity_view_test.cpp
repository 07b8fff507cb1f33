/*
 * Turns activity records of the service into the title, detail, byline and accent colour of a feed
 * row, and checks the exact texts. Three small builders each fill one part of a record and leave
 * the rest unset, so a test sees only the line it is about. Titles and details are chosen by a key
 * and filled from JSON parameters, which may be missing or of the wrong type and then give empty
 * text. Inserted service texts are wrapped in Unicode isolates, and the last test checks that this
 * keeps the parts of a line in their order for right-to-left scripts too.
 */
#include "app/support/visual_order.hpp"
#include "app/viewmodels/activity_view.hpp"
#include "core/text/language.hpp"

#include <gtest/gtest.h>

using namespace tellura;
using namespace tellura::app;
using Json = nlohmann::json;

namespace {

// A nullopt key stands for a record without a title key; parameters left out become JSON null,
// which the row code has to accept as well.
ActivityItem item(std::optional<std::string> title_key, Json title_params = nullptr)
{
    ActivityItem activity;
    activity.title_key = std::move(title_key);
    activity.title_params = std::move(title_params);
    return activity;
}

// Leaves the title key unset, so only the detail line depends on what is passed.
ActivityItem detail(std::string detail_key, Json detail_params = nullptr)
{
    ActivityItem activity;
    activity.detail_key = std::move(detail_key);
    activity.detail_params = std::move(detail_params);
    return activity;
}

// Both parts are optional because the byline has a form for each combination: date and actor, date
// alone, actor alone, or nothing.
ActivityItem byline(std::optional<std::string> at, std::optional<std::string> by)
{
    ActivityItem activity;
    activity.at = std::move(at);
    activity.by = std::move(by);
    return activity;
}

} // namespace

TEST(ActivityFeed, TitlesInDutchAndEnglish)
{
    struct Case {
        ActivityItem activity;
        const char* dutch;
        const char* english;
    };
    // U+2068 and U+2069 open and close an isolate around each inserted text. A value that is not a
    // string, such as the number 12, counts as empty and gets no isolate, so the title ends after
    // "verwijderd: ". Parameters in an array give "Betaling ()" in the same way, and an unknown or
    // missing key falls back to the general word.
    const Case cases[] = {
        {item("txEdited", {{"description", "Huur"}, {"field", "bedrag"}}),
         "Transactie bewerkt: \u2068Huur\u2069 (\u2068bedrag\u2069)",
         "Transaction edited: \u2068Huur\u2069 (\u2068bedrag\u2069)"},
        {item("txDeleted", {{"description", 12}}), "Transactie verwijderd: ", "Transaction deleted: "},
        {item("sharingAccepted", {{"name", "Bo"}}), "\u2068Bo\u2069 accepteerde je uitnodiging",
         "\u2068Bo\u2069 accepted your invitation"},
        {item("sharingInvited", {{"email", "b@x.nl"}}), "Uitnodiging verstuurd naar \u2068b@x.nl\u2069",
         "Invitation sent to \u2068b@x.nl\u2069"},
        {item("paymentWithDesc", {{"description", "Gas"}}), "Betaling: \u2068Gas\u2069",
         "Payment: \u2068Gas\u2069"},
        {item("paymentGeneric", Json::array({"type"})), "Betaling ()", "Payment ()"},
        {item("somethingNew"), "Activiteit", "Activity"},
        {item(std::nullopt), "Activiteit", "Activity"},
        // A parameter text is inserted as it is, even when it holds a placeholder of its own.
        {item("txEdited", {{"description", "{}"}, {"field", "F"}}),
         "Transactie bewerkt: \u2068{}\u2069 (\u2068F\u2069)",
         "Transaction edited: \u2068{}\u2069 (\u2068F\u2069)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(activity_row_of(c.activity, kLanguageDutch).title_text, QString::fromUtf8(c.dutch));
        EXPECT_EQ(activity_row_of(c.activity, kLanguageEnglish).title_text, QString::fromUtf8(c.english));
    }
    // One title in a third language shows that the choice is not just between Dutch and everything
    // else.
    EXPECT_EQ(activity_row_of(item("txDeleted", {{"description", "X"}}), kLanguageFrench).title_text,
              QString::fromUtf8("Transaction supprimée : \u2068X\u2069"));
}

TEST(ActivityFeed, DetailLines)
{
    struct Case {
        ActivityItem activity;
        const char* dutch;
        const char* english;
    };
    // An unknown or missing key gives an empty line here, unlike the title with its general word.
    // A numeric amount is not formatted: 5 leaves only "€ ", because the service is expected to
    // send amounts as text.
    const Case cases[] = {
        {detail("txDeletedDetail", {{"sign", "-"}, {"amount", "12,50"}}), "-€ 12,50", "-€ 12,50"},
        {detail("txEditedDetail", {{"oldValue", "10,00"}, {"newValue", "12,00"}}),
         "\u206810,00\u2069 \u2192 \u206812,00\u2069", "\u206810,00\u2069 \u2192 \u206812,00\u2069"},
        {detail("sharingLevelEdit"), "Bewerkrechten", "Edit access"},
        {detail("sharingLevelView"), "Alleen lezen", "Read only"},
        {detail("sharingPending"), "In afwachting", "Pending"},
        {detail("paymentAmount", {{"amount", "5,00"}}), "€ 5,00", "€ 5,00"},
        {detail("paymentAmount", {{"amount", 5}}), "€ ", "€ "},
        {detail("other"), "", ""},
        {ActivityItem{}, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(activity_row_of(c.activity, kLanguageDutch).detail_text, QString::fromUtf8(c.dutch));
        EXPECT_EQ(activity_row_of(c.activity, kLanguageEnglish).detail_text, QString::fromUtf8(c.english));
    }
}

TEST(ActivityFeed, BylineOfDateAndActor)
{
    struct Case {
        ActivityItem activity;
        const char* dutch;
        const char* english;
    };
    // The date needs a full year-month-day at the start: "2024-03-05T09:12:00Z" gives "5 mrt",
    // while "2024-03" counts as no date. "door" or "by" appears only when the actor stands alone.
    // The month abbreviation is the same in the English line.
    const Case cases[] = {
        {byline("2024-03-05T09:12:00Z", "U"), "5 mrt  \u00b7  \u2068U\u2069", "5 mrt  \u00b7  \u2068U\u2069"},
        {byline(std::nullopt, "U"), "door \u2068U\u2069", "by \u2068U\u2069"},
        {byline("2024-03", std::nullopt), "", ""},
        {byline("2024-03-05", ""), "5 mrt", "5 mrt"},
        {byline("2024-03", "U"), "door \u2068U\u2069", "by \u2068U\u2069"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(activity_row_of(c.activity, kLanguageDutch).byline_text, QString::fromUtf8(c.dutch));
        EXPECT_EQ(activity_row_of(c.activity, kLanguageEnglish).byline_text, QString::fromUtf8(c.english));
    }
    // A timestamp whose tenth byte splits a character still gives a line.
    EXPECT_NO_THROW(activity_row_of(byline("2024-03-\xc3\xa9x", "U"), kLanguageDutch));
}

TEST(ActivityFeed, AccentColourAndParameterTexts)
{
    ActivityItem warning;
    warning.color = "warning";
    ActivityItem info;
    info.color = "info";
    // "warning" has a colour of its own; "info" and a record without any colour share the default.
    EXPECT_EQ(activity_row_of(warning, kLanguageDutch).accent_color, QColor("#ffc700"));
    EXPECT_EQ(activity_row_of(info, kLanguageDutch).accent_color, QColor("#00b2b8"));
    EXPECT_EQ(activity_row_of(ActivityItem{}, kLanguageDutch).accent_color, QColor("#00b2b8"));

    EXPECT_EQ(json_param_text({{"a", "x"}}, "a"), "x");
    // Wrong types, a missing key and values that are not objects must all give an empty text and
    // not throw, since the parameters are whatever the service sent.
    for (const Json& odd : {Json{{"a", 1}}, Json{{"a", nullptr}}, Json{{"a", true}}, Json{{"a", {1}}},
                            Json{{"a", {{"b", "c"}}}}, Json{{"b", "x"}}, Json("a"), Json(nullptr)})
        EXPECT_EQ(json_param_text(odd, "a"), "") << odd.dump();

    const auto rows =
        activity_rows_of({item("a"), item("txDeleted", {{"description", "D"}})}, kLanguageDutch);
    // The unknown key "a" still produces a row, so the deleted transaction stays at index 1 and no
    // record is dropped.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].title_text, QString::fromUtf8("Transactie verwijderd: \u2068D\u2069"));
}

// Names, descriptions and values come from the service in any script; every line keeps our own words where
// its language puts them and the parts in their order, in every script of those texts.
TEST(ActivityFeed, LinesKeepTheirOrderWhateverTheScriptOfTheServiceTexts)
{
    using tellura::test::stands_left_of;
    // Latin, Hebrew, Arabic and Chinese texts, so both writing directions pass through every line
    // below.
    for (const char* text :
         {"Huur", "\u05E9\u05DB\u05D9\u05E8\u05D5\u05EA", "\u0625\u064A\u062C\u0627\u0631", "\u623F\u79DF"}) {
        const std::string service(text);
        // Only the parameters differ between the checks; the language stays Dutch so that the
        // fixed words searched for below are known.
        const auto title = [&](const char* key, Json params) {
            return activity_row_of(item(key, std::move(params)), kLanguageDutch).title_text.toStdString();
        };
        const std::string deleted = title("txDeleted", {{"description", service}});
        // The order tested is the one on screen, not the order in memory, which would be right
        // even when the line is drawn wrongly.
        EXPECT_TRUE(stands_left_of(deleted, "verwijderd:", service)) << deleted;
        const std::string edited = title("txEdited", {{"description", service}, {"field", "bedrag"}});
        EXPECT_TRUE(stands_left_of(edited, "bewerkt:", service)) << edited;
        // Two isolated texts side by side: a right-to-left description must not pull the field
        // name to its other side.
        EXPECT_TRUE(stands_left_of(edited, service, "bedrag")) << edited;
        const std::string accepted = title("sharingAccepted", {{"name", service}});
        EXPECT_TRUE(stands_left_of(accepted, service, "accepteerde")) << accepted;
        const std::string paid = title("paymentWithDesc", {{"description", service}});
        EXPECT_TRUE(stands_left_of(paid, "Betaling:", service)) << paid;

        // The hardest case for a right-to-left value. Without isolation the arrow and the digits
        // after it would join its run, and "12,00" would be drawn to the left of the old value.
        const std::string change =
            activity_row_of(detail("txEditedDetail", {{"oldValue", service}, {"newValue", "12,00"}}),
                            kLanguageDutch)
                .detail_text.toStdString();
        EXPECT_TRUE(stands_left_of(change, service, "\u2192")) << change;
        EXPECT_TRUE(stands_left_of(change, "\u2192", "12,00")) << change;

        // With a date the actor follows the separator; the line for the record without a date
        // starts with our own word and is checked separately.
        const std::string dated = activity_row_of(byline("2024-03-05T09:12:00Z", service), kLanguageDutch)
                                      .byline_text.toStdString();
        EXPECT_TRUE(stands_left_of(dated, "mrt", service)) << dated;
        const std::string undated =
            activity_row_of(byline(std::nullopt, service), kLanguageDutch).byline_text.toStdString();
        EXPECT_TRUE(stands_left_of(undated, "door", service)) << undated;
    }
}
