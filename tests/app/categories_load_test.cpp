// The category list against the fake service: the cell and the entry dialog's choices move together, and a
// failed load changes neither.
#include "app/loads/categories_load.hpp"
#include "app/support/app_fixture.hpp"

using namespace tellura::app;
using tellura::testing::ScriptedResponse;
using Json = nlohmann::json;

namespace {

// The service starts without a user, so each test signs in and adds the categories it needs. Tests
// compare two places a load writes to: the shared cell and the choices of the entry dialog.
class CategoriesLoad : public tellura::test::AppFixture {
protected:
    CategoriesLoad()
        : AppFixture({.service = Service::empty, .workers = 4, .window = true})
    {
    }

    QStringList options() { return window().entry()->category_options(); }

    std::vector<std::string> cell_names() const
    {
        std::vector<std::string> names;
        for (const auto& category : cells_.category_list->get())
            names.push_back(category.name);
        return names;
    }

    // Starts a load and waits until its request has been answered and whatever it posts has run.
    void load_and_settle()
    {
        // The count is taken before the load starts, so the wait ends on this load's request even
        // when the test has made earlier ones. A failed ASSERT leaves this helper only; the
        // calling test carries on.
        const std::size_t before = fake().count("GET", "/api/categories");
        start_categories_load(load_context(), window(), cells_.category_list);
        ASSERT_TRUE(wait_for([&] { return fake().count("GET", "/api/categories") == before + 1; }));
        settle();
    }
};

TEST_F(CategoriesLoad, ChoicesAreNoCategoryThenTheCellsEntriesInTheServicesOrder)
{
    const auto user = sign_in();
    const auto a = fake().state().add_category(user, "Wonen", "#3b82f6");
    fake().state().add_category(user, "Eten");
    fake().state().add_category(user, "Auto");

    start_categories_load(load_context(), window(), cells_.category_list);
    // Four choices are the fixed "Geen categorie" plus the three categories. Because of that first
    // choice, choice n belongs to cell entry n - 1 counted from zero.
    ASSERT_TRUE(wait_for([&] { return options().size() == 4; }));
    EXPECT_EQ(options(), (QStringList{QStringLiteral("Geen categorie"), QStringLiteral("Wonen"),
                                      QStringLiteral("Eten"), QStringLiteral("Auto")}));
    // Choice 2 stands for the second entry of the cell.
    EXPECT_EQ(cell_names(), (std::vector<std::string>{"Wonen", "Eten", "Auto"}));
    EXPECT_EQ(cells_.category_list->get().front().id, a);
}

TEST_F(CategoriesLoad, AnEmptyListLeavesNoCategoryAlone)
{
    sign_in();
    // The cell and the choices are filled with an old category first. Without that, the final
    // checks would also pass if the load did nothing.
    cells_.category_list->set({{1, "Oud", std::nullopt}});
    apply_categories(window(), cells_.category_list->get());
    fake().on("GET", "/api/categories", ScriptedResponse::json(200, Json::array()));
    load_and_settle();
    EXPECT_TRUE(cells_.category_list->get().empty());
    EXPECT_EQ(options(), QStringList{QStringLiteral("Geen categorie")});
}

// A successful load comes first, so there is a list to lose. Each scripted failure then replaces
// the answer for the same route, and both the cell and the choices must still hold "Wonen".
TEST_F(CategoriesLoad, AFailedLoadKeepsTheEarlierListAndChoices)
{
    const auto user = sign_in();
    fake().state().add_category(user, "Wonen");
    start_categories_load(load_context(), window(), cells_.category_list);
    ASSERT_TRUE(wait_for([&] { return options().size() == 2; }));

    // The failures cover an error status, JSON of the wrong shape and a list with one broken
    // record. In the last, the valid record "X" must not get through either: an answer is taken
    // whole or not at all.
    const std::pair<const char*, ScriptedResponse> failures[] = {
        {"server error", ScriptedResponse::json(500, Json{{"error", "Stuk"}})},
        {"not an array", ScriptedResponse::json(200, Json{{"id", 1}, {"name", "X"}})},
        {"a record without a name",
         ScriptedResponse::json(200, Json::array({Json{{"id", 1}, {"name", "X"}}, Json{{"id", 2}}}))},
    };
    for (const auto& [failure, response] : failures) {
        SCOPED_TRACE(failure);
        fake().on("GET", "/api/categories", response);
        load_and_settle();
        EXPECT_EQ(options(), (QStringList{QStringLiteral("Geen categorie"), QStringLiteral("Wonen")}));
        EXPECT_EQ(cell_names(), std::vector<std::string>{"Wonen"});
    }
}

TEST_F(CategoriesLoad, AResultForAUserWhoSignedOutReachesNeitherCellNorChoices)
{
    const auto user = sign_in();
    fake().state().add_category(user, "Wonen");
    fake().hold_requests("/api/categories");
    start_categories_load(load_context(), window(), cells_.category_list);
    ASSERT_TRUE(fake().wait_for_held(1));
    // The session ends while the request is held, so the answer arrives after the user has gone.
    // Releasing before this call could let the result be applied while the user is still signed
    // in, and the test would prove nothing.
    scope_->end();
    fake().release_held();
    settle();
    // Both places still have their starting content: an empty cell and the single fixed choice.
    EXPECT_TRUE(cells_.category_list->get().empty());
    EXPECT_EQ(options(), QStringList{QStringLiteral("Geen categorie")});
}

} // namespace
