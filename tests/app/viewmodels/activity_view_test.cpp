#include "app/viewmodels/activity_view.hpp"
#include "core/text/language.hpp"

#include <gtest/gtest.h>

using namespace tellura;
using namespace tellura::app;
using Json = nlohmann::json;

namespace {

ActivityItem item(std::optional<std::string> title_key, Json title_params = nullptr)
{
    ActivityItem activity;
    activity.title_key = std::move(title_key);
    activity.title_params = std::move(title_params);
    return activity;
}

ActivityItem detail(std::string detail_key, Json detail_params = nullptr)
{
    ActivityItem activity;
    activity.detail_key = std::move(detail_key);
    activity.detail_params = std::move(detail_params);
    return activity;
}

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
    const Case cases[] = {
        {item("txEdited", {{"description", "Huur"}, {"field", "bedrag"}}),
         "Transactie bewerkt: Huur (bedrag)", "Transaction edited: Huur (bedrag)"},
        {item("txDeleted", {{"description", 12}}), "Transactie verwijderd: ", "Transaction deleted: "},
        {item("sharingAccepted", {{"name", "Bo"}}), "Bo accepteerde je uitnodiging",
         "Bo accepted your invitation"},
        {item("sharingInvited", {{"email", "b@x.nl"}}), "Uitnodiging verstuurd naar b@x.nl",
         "Invitation sent to b@x.nl"},
        {item("paymentWithDesc", {{"description", "Gas"}}), "Betaling: Gas", "Payment: Gas"},
        {item("paymentGeneric", Json::array({"type"})), "Betaling ()", "Payment ()"},
        {item("somethingNew"), "Activiteit", "Activity"},
        {item(std::nullopt), "Activiteit", "Activity"},
        // A parameter text is inserted as it is, even when it holds a placeholder of its own.
        {item("txEdited", {{"description", "{}"}, {"field", "F"}}), "Transactie bewerkt: {} (F)",
         "Transaction edited: {} (F)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(activity_row_of(c.activity, kLanguageDutch).title_text, QString::fromUtf8(c.dutch));
        EXPECT_EQ(activity_row_of(c.activity, kLanguageEnglish).title_text, QString::fromUtf8(c.english));
    }
    EXPECT_EQ(activity_row_of(item("txDeleted", {{"description", "X"}}), kLanguageFrench).title_text,
              QString::fromUtf8("Transaction supprimée : X"));
}

TEST(ActivityFeed, DetailLines)
{
    struct Case {
        ActivityItem activity;
        const char* dutch;
        const char* english;
    };
    const Case cases[] = {
        {detail("txDeletedDetail", {{"sign", "-"}, {"amount", "12,50"}}), "-€ 12,50", "-€ 12,50"},
        {detail("txEditedDetail", {{"oldValue", "10,00"}, {"newValue", "12,00"}}), "10,00 \u2192 12,00",
         "10,00 \u2192 12,00"},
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
    const Case cases[] = {
        {byline("2024-03-05T09:12:00Z", "U"), "5 mrt  \u00b7  U", "5 mrt  \u00b7  U"},
        {byline(std::nullopt, "U"), "door U", "by U"},
        {byline("2024-03", std::nullopt), "", ""},
        {byline("2024-03-05", ""), "5 mrt", "5 mrt"},
        {byline("2024-03", "U"), "door U", "by U"},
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
    EXPECT_EQ(activity_row_of(warning, kLanguageDutch).accent_color, QColor("#ffc700"));
    EXPECT_EQ(activity_row_of(info, kLanguageDutch).accent_color, QColor("#00b2b8"));
    EXPECT_EQ(activity_row_of(ActivityItem{}, kLanguageDutch).accent_color, QColor("#00b2b8"));

    EXPECT_EQ(json_param_text({{"a", "x"}}, "a"), "x");
    for (const Json& odd : {Json{{"a", 1}}, Json{{"a", nullptr}}, Json{{"a", true}}, Json{{"a", {1}}},
                            Json{{"a", {{"b", "c"}}}}, Json{{"b", "x"}}, Json("a"), Json(nullptr)})
        EXPECT_EQ(json_param_text(odd, "a"), "") << odd.dump();

    const auto rows =
        activity_rows_of({item("a"), item("txDeleted", {{"description", "D"}})}, kLanguageDutch);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].title_text, "Transactie verwijderd: D");
}
