// The demo accounts: half a year of household entries around today, so that every page has something to show.
#include "fake_service/png_image.hpp"
#include "fake_service/state_impl.hpp"

#include <cmath>

namespace tellura::testing {

namespace {

// Holds the ids that the state hands out for the categories of the main demo account. It is filled
// by position from a braced list, so the order of these fields has to match the order of the
// add_category() calls in load_demo_user(); swapping two of either would file entries under the
// wrong category without an error.
struct Categories {
    std::int64_t wonen, boodschappen, vervoer, abonnementen, verzekeringen, vrije_tijd, salaris, toeslagen,
        sparen;
};

// Negative days lie in the past: with today at 2025-03-05, -6 gives "2025-02-27".
std::string shifted(const Ymd& today, int days)
{
    return fake::iso_date(fake::add_days(today, days));
}

// Every occurrence before today counts as paid, as a household that pays on time would have it.
std::vector<std::string> paid_before(const TransactionSeed& seed, const Ymd& today)
{
    // A scratch transaction with just the date and the recurrence filled in, so the paid dates
    // come from the state's own occurrence rules instead of a second copy of them here.
    FakeState::Impl::Transaction t;
    t.date = seed.date;
    t.recurrence = seed.recurrence;
    const auto first = fake::parse_iso_date(seed.date);
    std::vector<std::string> dates;
    // A start date that does not parse gives an empty list, so the entry is added with nothing
    // paid.
    if (!first) {
        return dates;
    }
    // The range ends yesterday, so an occurrence that falls on today stays open. An entry that
    // starts today or later has no day to offer here.
    for (const Ymd& d : FakeState::Impl::occurrences(t, *first, fake::add_days(today, -1))) {
        dates.push_back(fake::iso_date(d));
    }
    return dates;
}

// Builds a seed with the fields that the demo entries share; the caller sets paid dates and the
// archived flag afterwards. A category of 0 stands for none and becomes nullopt.
TransactionSeed entry(std::string type, std::string description, double amount, std::string date,
                      std::string recurrence, std::int64_t category, std::string cost_type = {})
{
    TransactionSeed seed;
    seed.type = std::move(type);
    seed.description = std::move(description);
    seed.amount = amount;
    seed.date = std::move(date);
    seed.recurrence = std::move(recurrence);
    seed.category_id = category > 0 ? std::optional(category) : std::nullopt;
    // Has to come before the next line, which moves cost_type away and leaves nothing dependable
    // to compare.
    seed.is_incasso = cost_type == "incasso";
    seed.cost_type = std::move(cost_type);
    return seed;
}

// Draws a white disc of radius 20 on a teal gradient. The centre is 47.5 because the pixels run
// from 0 to 95, which puts it between the two middle ones.
std::string avatar_png()
{
    return encode_png(96, 96, [](int x, int y) {
        const double dx = x - 47.5;
        const double dy = y - 47.5;
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r < 20) {
            return Rgb{255, 255, 255};
        }
        // Runs from 150 in the top row to 150 + 95 * 60 / 96 = 209 in the bottom one, so adding 6
        // for blue still fits in a byte.
        const auto shade = static_cast<std::uint8_t>(150 + (y * 60) / 96);
        return Rgb{0, shade, static_cast<std::uint8_t>(shade + 6)};
    });
}

// Paints a receipt pixel by pixel: a coloured band on top, `lines` rows of a grey text bar with a
// price block, then a dark total line on off-white paper. Up to 11 lines fit: the total line then
// ends at row 315 of 320.
std::string receipt_png(Rgb band, int lines)
{
    return encode_png(240, 320, [band, lines](int x, int y) {
        if (y < 44) {
            return band;
        }
        // Each row takes 22 pixels, of which the first 7 are inked. The y >= 60 tests below are
        // needed because integer division rounds toward zero: y = 50 also gives row 0, and its
        // negative remainder is below 7, so the gap under the band would be filled with ink.
        const int row = (y - 60) / 22;
        // The bar's right edge varies by row to look like text of different lengths: 150 for row
        // 0, 187 for row 1, 164 for row 2.
        const bool text_line =
            y >= 60 && (y - 60) % 22 < 7 && row < lines && x > 20 && x < 150 + (row * 37) % 60;
        const bool price = y >= 60 && (y - 60) % 22 < 7 && row < lines && x > 180 && x < 220;
        if (text_line || price) {
            return Rgb{90, 96, 104};
        }
        // Three pixels thick: with 4 lines it covers y 159 to 161.
        if (y > 60 + lines * 22 + 10 && y < 60 + lines * 22 + 14 && x > 20 && x < 220) {
            return Rgb{26, 29, 31};
        }
        return Rgb{252, 252, 249};
    });
}

// One blank page of 200 by 300 points, enough for an attachment that is not an image.
std::string tiny_pdf()
{
    return "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
           "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
           "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 300]>>endobj\n"
           "trailer<</Root 1 0 R>>\n%%EOF\n";
}

Json activity(const char* type, const char* color, const char* title_key, Json title_params,
              const char* detail_key, Json detail_params, const std::string& by, int hours_ago)
{
    // The time counts back from the system clock, not from the `today` that the entries are built
    // around, so a state with another date does not shift the feed. The params may be passed as
    // nullptr, which becomes a JSON null.
    return Json{
        {"type", type},
        {"color", color},
        {"titleKey", title_key},
        {"titleParams", std::move(title_params)},
        {"detailKey", detail_key ? Json(detail_key) : Json(nullptr)},
        {"detailParams", std::move(detail_params)},
        {"by", by},
        {"at", fake::iso_timestamp(std::chrono::system_clock::now() - std::chrono::hours(hours_ago))}};
}

void add_recurring(FakeState& state, std::int64_t user, TransactionSeed seed, const Ymd& today,
                   bool all_paid = true)
{
    // Paid dates are filled in for expenses alone; income is added without them.
    if (seed.type == "expense") {
        seed.paid_dates = paid_before(seed, today);
        // The emptiness test matters, as pop_back() on an empty vector is undefined. It is empty
        // when the entry has no occurrence before today.
        if (!all_paid && !seed.paid_dates.empty()) {
            seed.paid_dates.pop_back(); // the latest one is still open
        }
    }
    state.add_transaction(user, std::move(seed));
}

void load_demo_user(FakeState& state, std::int64_t user, const Ymd& today)
{
    // A braced list is evaluated from left to right, so the categories are created in this order
    // and each id lands in the field at the same position.
    const Categories c{state.add_category(user, "Wonen", "#6366F1"),
                       state.add_category(user, "Boodschappen", "#10B981"),
                       state.add_category(user, "Vervoer", "#F59E0B"),
                       state.add_category(user, "Abonnementen", "#8B5CF6"),
                       state.add_category(user, "Verzekeringen", "#0EA5E9"),
                       state.add_category(user, "Vrije tijd", "#EC4899"),
                       state.add_category(user, "Salaris", "#22C55E"),
                       state.add_category(user, "Toeslagen", "#14B8A6"),
                       state.add_category(user, "Sparen", "#00B2B8")};

    // A year and a half back, so that the insights page can compare with the previous year.
    const Ymd start = fake::add_months(today, -18, 1);
    // Gives a day in the starting month. If today is 2025-08-20, start is 2024-02-01 and
    // on_day(24) is "2024-02-24". The days used below go no higher than 28, so they exist in every
    // month and none is clamped.
    auto on_day = [&](int day) { return fake::iso_date(fake::add_months(start, 0, day)); };

    add_recurring(state, user, entry("income", "Salaris", 3250.00, on_day(24), "maandelijks", c.salaris),
                  today);
    add_recurring(state, user, entry("income", "Zorgtoeslag", 123.00, on_day(20), "maandelijks", c.toeslagen),
                  today);
    add_recurring(state, user,
                  entry("expense", "Huur", 1150.00, on_day(1), "maandelijks", c.wonen, "incasso"), today);
    add_recurring(state, user,
                  entry("expense", "Energie", 142.50, on_day(5), "maandelijks", c.wonen, "incasso"), today);
    add_recurring(state, user,
                  entry("expense", "Waterschap", 64.20, on_day(8), "kwartaal", c.wonen, "incasso"), today);
    add_recurring(
        state, user,
        entry("expense", "Zorgverzekering", 138.95, on_day(1), "maandelijks", c.verzekeringen, "incasso"),
        today);
    add_recurring(
        state, user,
        entry("expense", "Autoverzekering", 186.00, on_day(15), "kwartaal", c.verzekeringen, "incasso"),
        today);
    add_recurring(
        state, user,
        entry("expense", "Internet en tv", 59.99, on_day(12), "maandelijks", c.abonnementen, "incasso"),
        today);
    add_recurring(
        state, user,
        entry("expense", "Mobiel abonnement", 17.50, on_day(22), "maandelijks", c.abonnementen, "incasso"),
        today);
    add_recurring(
        state, user,
        entry("expense", "Streamingdienst", 13.99, on_day(18), "maandelijks", c.abonnementen, "normaal"),
        today);
    add_recurring(state, user,
                  entry("expense", "Sportschool", 29.95, on_day(3), "4-wekelijks", c.vrije_tijd, "incasso"),
                  today);
    add_recurring(state, user,
                  entry("expense", "Boodschappen", 95.00, on_day(6), "wekelijks", c.boodschappen, "normaal"),
                  today);
    add_recurring(
        state, user,
        entry("expense", "Maandelijks sparen", 250.00, on_day(25), "maandelijks", c.sparen, "sparen"), today);
    // The final false leaves the latest past occurrence unpaid, so the account also shows an open
    // payment.
    add_recurring(
        state, user,
        entry("expense", "Gemeentelijke belastingen", 68.00, on_day(28), "maandelijks", c.wonen, "normaal"),
        today, false);
    // Starts three months back instead of at `start`: with today at 2025-08-20 that is 2025-05-10.
    add_recurring(state, user,
                  entry("expense", "Contributie tennisclub", 120.00,
                        fake::iso_date(fake::add_months(today, -3, 10)), "jaarlijks", c.vrije_tijd,
                        "normaal"),
                  today);

    // Added directly and not through add_recurring(), so this archived entry carries no paid
    // dates.
    TransactionSeed newspaper =
        entry("expense", "Krant", 24.99, fake::iso_date(fake::add_months(today, -12, 2)), "maandelijks",
              c.abonnementen, "incasso");
    newspaper.archived = true;
    state.add_transaction(user, std::move(newspaper));

    // Adds an entry that happens once, `days` from today, and returns its id so that a receipt can
    // be attached to it.
    auto one_time = [&](std::string type, std::string description, double amount, int days,
                        std::int64_t category) {
        TransactionSeed seed = entry(std::move(type), std::move(description), amount, shifted(today, days),
                                     "none", category, "normaal");
        // Reads seed.type because `type` has been moved from by now. A past expense counts as paid
        // on its own date; income and future expenses get no paid date.
        if (seed.type == "expense" && days < 0) {
            seed.paid_dates.push_back(seed.date);
        }
        return state.add_transaction(user, std::move(seed));
    };
    const auto bike = one_time("expense", "Nieuwe fiets", 649.00, -75, c.vervoer);
    one_time("expense", "Tandarts", 87.30, -52, c.verzekeringen);
    one_time("income", "Belastingteruggave", 412.00, -40, c.toeslagen);
    one_time("expense", "Verjaardagscadeau", 45.50, -33, c.vrije_tijd);
    const auto fuel = one_time("expense", "Tankbeurt", 72.15, -21, c.vervoer);
    const auto dinner = one_time("expense", "Restaurant De Linde", 68.40, -12, c.vrije_tijd);
    const auto hardware = one_time("expense", "Bouwmarkt", 34.99, -6, c.wonen);
    // Category 0 makes this the entry without a category.
    one_time("income", "Verkoop oude bank", 150.00, -2, 0);
    // Nine days ahead, so it stays unpaid.
    one_time("expense", "Reparatie wasmachine", 129.00, 9, c.wonen);
    // Built by hand because the archived flag must be set before the seed is handed over, and
    // one_time() adds it straight away.
    TransactionSeed concert =
        entry("expense", "Concertkaartjes", 89.00, shifted(today, -120), "none", c.vrije_tijd, "normaal");
    concert.archived = true;
    concert.paid_dates.push_back(concert.date);
    state.add_transaction(user, std::move(concert));

    // Receipts hang on transaction ids, so they follow the transactions. Three are images with
    // their own band colour and number of lines, the last is a PDF, which gives the pages both
    // kinds of file.
    state.add_receipt(user, bike, receipt_png({0, 178, 184}, 4), "fiets.png");
    state.add_receipt(user, fuel, receipt_png({245, 158, 11}, 3), "tankstation.png");
    state.add_receipt(user, dinner, receipt_png({236, 72, 153}, 7), "restaurant.png");
    state.add_receipt(user, hardware, tiny_pdf(), "bouwmarkt.pdf");

    auto goal = [&](std::string name, double target, double current, std::string deadline,
                    std::string color) {
        GoalSeed seed;
        seed.name = std::move(name);
        seed.target_amount = target;
        seed.current_amount = current;
        seed.deadline = std::move(deadline);
        seed.color = std::move(color);
        state.add_goal(user, std::move(seed));
    };
    // The goals cover different stages: 47% and 64% on the way, one fully reached, one at 40% and
    // one barely begun with 150 of 8000.
    goal("Noodfonds", 5000.00, 2350.00, fake::iso_date({today.year + 1, 12, 31}), "#00B2B8");
    goal("Vakantie Italië", 2000.00, 1280.00, shifted(today, 150), "#F59E0B");
    goal("Nieuwe laptop", 1200.00, 1200.00, shifted(today, -30), "#6366F1");
    goal("Verjaardag Sanne", 100.00, 40.00, shifted(today, -10), "#EC4899"); // past its deadline
    goal("Verbouwing badkamer", 8000.00, 150.00, "", "#10B981");

    const std::string me(DemoData::username);
    // Oldest first: each item goes to the top of the feed.
    state.add_activity(user,
                       activity("sharing", "warning", "sharingInvited", {{"email", "sanne@tellura.test"}},
                                "sharingPending", nullptr, me, 24 * 12));
    state.add_activity(user, activity("sharing", "success", "sharingAccepted", {{"name", "Sanne"}},
                                      "sharingLevelEdit", nullptr, "Sanne", 24 * 10));
    state.add_activity(user, activity("payment", "success", "paymentGeneric", {{"type", "incasso"}},
                                      "paymentAmount", {{"amount", "138,95"}}, me, 24 * 7));
    state.add_activity(user, activity("transaction", "danger", "txDeleted",
                                      {{"description", "Dubbele boeking supermarkt"}}, "txDeletedDetail",
                                      {{"sign", "-"}, {"amount", "23,10"}}, me, 24 * 5));
    // The amounts in the feed are fixed texts and are not read from the entries: 142,50 repeats
    // Energie and 1.150,00 below repeats Huur, so they have to be changed together.
    state.add_activity(user, activity("transaction", "warning", "txEdited",
                                      {{"description", "Energie"}, {"field", "bedrag"}}, "txEditedDetail",
                                      {{"oldValue", "135,00"}, {"newValue", "142,50"}}, "Sanne", 24 * 3));
    state.add_activity(user, activity("payment", "success", "paymentWithDesc", {{"description", "Huur"}},
                                      "paymentAmount", {{"amount", "1.150,00"}}, me, 20));
}

// Fills the second account with a smaller set: three categories, four months of history, one
// receipt, one goal and one activity. It uses the same helpers, so the rules for paid dates are
// the same.
void load_twofactor_user(FakeState& state, std::int64_t user, const Ymd& today)
{
    const auto wonen = state.add_category(user, "Wonen", "#6366F1");
    const auto eten = state.add_category(user, "Boodschappen", "#10B981");
    const auto inkomen = state.add_category(user, "Salaris", "#22C55E");
    const Ymd start = fake::add_months(today, -4, 1);
    auto on_day = [&](int day) { return fake::iso_date(fake::add_months(start, 0, day)); };

    // Salary arrives on the 24th, the day before this account's budget month starts on the 25th.
    add_recurring(state, user, entry("income", "Salaris", 2800.00, on_day(24), "maandelijks", inkomen),
                  today);
    add_recurring(state, user, entry("expense", "Huur", 950.00, on_day(1), "maandelijks", wonen, "incasso"),
                  today);
    add_recurring(state, user,
                  entry("expense", "Energie", 110.00, on_day(9), "maandelijks", wonen, "incasso"), today);
    add_recurring(state, user,
                  entry("expense", "Boodschappen", 70.00, on_day(4), "wekelijks", eten, "normaal"), today);
    TransactionSeed market = entry("expense", "Markt", 18.60, shifted(today, -4), "none", eten, "normaal");
    // Copies the date into the paid dates while the seed is still whole; the next line moves it
    // away.
    market.paid_dates.push_back(market.date);
    const auto market_id = state.add_transaction(user, std::move(market));
    state.add_receipt(user, market_id, receipt_png({16, 185, 129}, 5), "markt.png");

    // Deadline and colour are not set here, so the defaults of GoalSeed apply.
    GoalSeed goal;
    goal.name = "Buffer";
    goal.target_amount = 3000.00;
    goal.current_amount = 900.00;
    state.add_goal(user, std::move(goal));
    state.add_activity(user, activity("payment", "success", "paymentWithDesc", {{"description", "Huur"}},
                                      "paymentAmount", {{"amount", "950,00"}},
                                      std::string(DemoData::twofactor_username), 30));
}

} // namespace

// Creates both accounts and returns their ids. An account has to exist before its content, because
// categories, entries, goals and activities are all added under the id that add_account() returns.
DemoData DemoData::load(FakeState& state)
{
    // The state's own date leads, so the data fits the day that the service believes it is; the
    // real UTC day steps in when that text is not a valid date. Both accounts use this one value.
    const Ymd today = fake::parse_iso_date(state.today()).value_or(fake::today_utc());
    DemoData demo;

    AccountSeed main;
    main.username = std::string(username);
    main.email = std::string(email);
    main.password = std::string(password);
    main.custom_start_day = 1;
    demo.demo_user_id = state.add_account(std::move(main));
    // The file name contains the account id, so the avatar can be set only after the account is
    // made.
    state.set_avatar(demo.demo_user_id,
                     "/uploads/avatars/avatar-" + fake::int_text(demo.demo_user_id) + ".png", avatar_png());
    load_demo_user(state, demo.demo_user_id, today);

    AccountSeed second;
    second.username = std::string(twofactor_username);
    second.email = std::string(twofactor_email);
    second.password = std::string(twofactor_password);
    second.two_factor_code = std::string(twofactor_code);
    second.custom_start_day = 25; // salary-based budget months
    demo.twofactor_user_id = state.add_account(std::move(second));
    load_twofactor_user(state, demo.twofactor_user_id, today);
    return demo;
}

} // namespace tellura::testing
