// Costs and income: month lists with recurring occurrences, the full list, and the changes to one entry.
#include "fake_service/state_impl.hpp"

#include <algorithm>
#include <cmath>

namespace tellura::testing {

namespace {

using Account = FakeState::Impl::Account;
using Transaction = FakeState::Impl::Transaction;

// Intervals with a fixed number of days. Zero means the code is not one of these; no code gives a
// step both here and in step_months.
int step_days(std::string_view code)
{
    if (code == "wekelijks") {
        return 7;
    }
    if (code == "tweewekelijks") {
        return 14;
    }
    // Four weeks is not a month: the date shifts through the calendar and can fall twice in one
    // month.
    if (code == "4-wekelijks") {
        return 28;
    }
    return 0;
}

// Intervals that follow the calendar, kept apart from step_days because months differ in length.
// Zero means no such interval.
int step_months(std::string_view code)
{
    if (code == "maandelijks") {
        return 1;
    }
    if (code == "kwartaal") {
        return 3;
    }
    if (code == "halfjaar") {
        return 6;
    }
    if (code == "jaarlijks") {
        return 12;
    }
    return 0;
}

// True for "none", "geen" and an empty string, but also for an unknown code, in line with how
// occurrences treats it.
bool is_one_time(std::string_view code)
{
    return step_days(code) == 0 && step_months(code) == 0;
}

// Null for no id and for an id the user does not have. The pointer refers into the category list
// and is valid until that list changes.
const FakeState::Impl::Category* find_category(const Account& user, std::optional<std::int64_t> id)
{
    if (!id) {
        return nullptr;
    }
    auto it = std::find_if(user.categories.begin(), user.categories.end(),
                           [&](const auto& c) { return c.id == *id; });
    return it == user.categories.end() ? nullptr : &*it;
}

// The pointer refers into the vector: adding or erasing a transaction can make it invalid.
Transaction* find_transaction(Account& user, std::int64_t id)
{
    auto it = std::find_if(user.transactions.begin(), user.transactions.end(),
                           [&](const auto& t) { return t.id == id; });
    return it == user.transactions.end() ? nullptr : &*it;
}

// Malformed JSON and valid JSON of another kind both become null, so one is_null test in the
// caller covers both. An empty object passes.
Json parse_object(const LoggedRequest& request)
{
    Json body = Json::parse(request.body, nullptr, false);
    return body.is_object() ? body : Json();
}

// The fields that a create or update may carry, checked one by one; the first refusal wins.
struct EntryFields {
    // An unset field means the key was not sent: an update leaves the old value, a creation uses a
    // default or refuses.
    std::optional<std::string> type, description, date, recurrence, cost_type;
    std::optional<double> amount;
    std::optional<std::optional<std::int64_t>> category; // present: null or an id
    std::optional<bool> is_incasso;
};

// Changes nothing in the account. On a refusal, out can be partly filled, so callers must return
// before they use it. Missing keys are not refused here, because an update may leave them out.
std::optional<ScriptedResponse> read_fields(const Account& user, const Json& body, EntryFields& out)
{
    if (auto it = body.find("type"); it != body.end()) {
        if (!it->is_string() || (*it != "expense" && *it != "income")) {
            return error_reply(400, "Type moet expense of income zijn.", "invalid_type");
        }
        out.type = it->get<std::string>();
    }
    if (auto it = body.find("description"); it != body.end()) {
        // The text is judged and stored without surrounding space, so a description of blanks
        // alone is refused.
        if (!it->is_string() || trimmed(it->get<std::string>()).empty()) {
            return error_reply(400, "Omschrijving is verplicht.", "invalid_description");
        }
        out.description = trimmed(it->get<std::string>());
    }
    if (auto it = body.find("amount"); it != body.end()) {
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0) {
            return error_reply(400, "Bedrag moet groter dan 0 zijn.", "invalid_amount");
        }
        out.amount = it->get<double>();
    }
    if (auto it = body.find("date"); it != body.end()) {
        // Parsing serves as a check here; the text itself is stored.
        if (!it->is_string() || !fake::parse_iso_date(it->get<std::string>())) {
            return error_reply(400, "Datum moet JJJJ-MM-DD zijn.", "invalid_date");
        }
        out.date = it->get<std::string>();
    }
    if (auto it = body.find("recurrenceInterval"); it != body.end()) {
        if (!it->is_string() || !FakeState::Impl::is_valid_interval(it->get<std::string>())) {
            return error_reply(400, "Onbekende herhaling.", "invalid_recurrence");
        }
        out.recurrence = it->get<std::string>();
    }
    // Three outcomes: no key leaves the category alone, null clears it, and an id must belong to
    // this user. A number with a fraction part, such as 11.0, is refused.
    if (auto it = body.find("categoryId"); it != body.end()) {
        if (it->is_null()) {
            out.category = std::optional<std::int64_t>();
        } else if (it->is_number_integer() && find_category(user, it->get<std::int64_t>())) {
            out.category = std::optional<std::int64_t>(it->get<std::int64_t>());
        } else {
            return error_reply(400, "Onbekende categorie.", "invalid_category");
        }
    }
    // Unlike categoryId, null counts here as not sent, so an update cannot clear the cost type
    // with it.
    if (auto it = body.find("costType"); it != body.end() && !it->is_null()) {
        if (!it->is_string() || (*it != "normaal" && *it != "incasso" && *it != "sparen")) {
            return error_reply(400, "Onbekend kostentype.", "invalid_cost_type");
        }
        out.cost_type = it->get<std::string>();
    }
    if (auto it = body.find("isIncasso"); it != body.end()) {
        // JSON true and false are refused: the library does not treat them as integers.
        if (!it->is_number_integer() || (*it != 0 && *it != 1)) {
            return error_reply(400, "isIncasso moet 0 of 1 zijn.", "invalid_incasso");
        }
        out.is_incasso = *it == 1;
    }
    return std::nullopt;
}

// Text for the activity feed; no category and an unknown id look the same there.
std::string category_name(const Account& user, std::optional<std::int64_t> id)
{
    const auto* c = find_category(user, id);
    return c ? c->name : "Geen categorie";
}

} // namespace

// Leaves out unknown codes, which occurrences would otherwise silently treat as one-time.
bool FakeState::Impl::is_valid_interval(std::string_view code)
{
    return code == "none" || code == "geen" || code.empty() || step_days(code) > 0 || step_months(code) > 0;
}

// Dates come out in ascending order, with both ends included. The comparisons use day numbers, so
// month and year boundaries need no special handling.
std::vector<Ymd> FakeState::Impl::occurrences(const Transaction& t, const Ymd& first, const Ymd& last)
{
    std::vector<Ymd> out;
    const auto start = fake::parse_iso_date(t.date);
    if (!start) {
        return out;
    }
    const std::int64_t from = fake::days_from_civil(first);
    const std::int64_t to = fake::days_from_civil(last);
    const std::int64_t begin = fake::days_from_civil(*start);
    if (const int step = step_days(t.recurrence); step > 0) {
        std::int64_t day = begin;
        if (day < from) {
            // Jumps to the first occurrence on or after the window start by rounding the number of
            // steps up. With start day 100, window start 110 and step 7: (10 + 6) / 7 = 2 steps,
            // so day 114. A start already inside the window is left alone.
            day += (from - day + step - 1) / step * step;
        }
        for (; day <= to; day += step) {
            out.push_back(fake::civil_from_days(day));
        }
    } else if (const int months = step_months(t.recurrence); months > 0) {
        // Whole months from the start to the window. For a quarterly entry from January 2024 and a
        // window in March 2025 this is 14, so the loop begins at 14 / 3 - 1 = 3, October 2024.
        // Starting a step early does no harm, since dates before the window are dropped below.
        const int gap = (first.year * 12 + first.month) - (start->year * 12 + start->month);
        // The maximum with 0 prevents dates before the start of the series when the window lies
        // earlier. The loop has no end condition of its own and stops at the first date past the
        // window.
        for (int n = std::max(0, gap / months - 1);; ++n) {
            // Calculated from the start date and its original day each time, not from the previous
            // occurrence. A day shortened in one month therefore does not carry over to later
            // ones.
            const Ymd date = fake::add_months(*start, n * months, start->day);
            const std::int64_t day = fake::days_from_civil(date);
            if (day > to) {
                break;
            }
            if (day >= from) {
                out.push_back(date);
            }
        }
    } else if (begin >= from && begin <= to) {
        // One-time entries, and those with an unknown interval, count once if their date is in the
        // window.
        out.push_back(*start);
    }
    return out;
}

// Shared by the single entry, the full list and the month list, so a change in fields reaches all
// three.
Json FakeState::Impl::transaction_json(const Account& user, const Transaction& t) const
{
    const auto* category = find_category(user, t.category_id);
    Json j;
    j["id"] = t.id;
    j["type"] = t.type;
    j["description"] = t.description;
    j["amount"] = t.amount;
    j["date"] = t.date;
    j["recurrenceInterval"] = t.recurrence.empty() ? "none" : t.recurrence;
    // Paid state belongs to a date. A recurring entry therefore shows 0 here, even if some of its
    // occurrences are paid.
    j["paid"] = is_one_time(t.recurrence) && t.paid.count(t.date) ? 1 : 0;
    // Taken from the category found, not from the stored id, so an id without a category is sent
    // as null.
    j["categoryId"] = category ? Json(category->id) : Json(nullptr);
    j["categoryName"] = category ? Json(category->name) : Json(nullptr);
    j["categoryColor"] = (category && !category->color.empty()) ? Json(category->color) : Json(nullptr);
    j["costType"] = t.cost_type.empty() ? Json(nullptr) : Json(t.cost_type);
    j["isIncasso"] = t.is_incasso ? 1 : 0;
    j["isArchived"] = t.archived ? 1 : 0;
    j["startDate"] = t.date;
    j["receiptPath"] = t.receipt_path.empty() ? Json(nullptr) : Json(t.receipt_path);
    return j;
}

// The number of segments selects the target: one is the collection, two an entry or "all", three
// an action on an entry. An empty result means no route matched. Refused requests leave the
// entries as they were.
std::optional<ScriptedResponse> FakeState::Impl::transactions_call(Account& user,
                                                                   const LoggedRequest& request,
                                                                   std::span<const std::string> segments)
{
    const std::string& method = request.method;

    if (segments.size() == 1 && method == "GET") {
        // Missing and unreadable values become 0 and fail the range check below, so one answer
        // covers them.
        const std::int64_t y = parse_id(request.query_param("year").value_or("")).value_or(0);
        const std::int64_t m = parse_id(request.query_param("month").value_or("")).value_or(0);
        if (y < 1970 || y > 9999 || m < 1 || m > 12) {
            return error_reply(400, "Geef year en month op.", "invalid_month");
        }
        // Without a custom start day the period begins on the 1st.
        const int day = std::clamp(user.profile.custom_start_day.value_or(1), 1, 31);
        const Ymd month_start{static_cast<int>(y), static_cast<int>(m), 1};
        const Ymd first = fake::add_months(month_start, 0, day);
        // The period ends the day before the next one begins: start day 25 in March runs from 25
        // March to 24 April. With start day 1 it is the calendar month.
        const Ymd last = day <= 1 ? fake::add_months(month_start, 0, 31)
                                  : fake::add_days(fake::add_months(month_start, 1, day), -1);
        // Holds pointers into the transaction list, which must not change while the rows are in
        // use.
        std::vector<std::pair<Ymd, const Transaction*>> rows;
        for (const auto& t : user.transactions) {
            if (t.archived) {
                continue;
            }
            // A recurring entry gives one row for each date in the period.
            for (const Ymd& date : occurrences(t, first, last)) {
                rows.emplace_back(date, &t);
            }
        }
        // Stable, so entries on the same date keep their stored order.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return fake::days_from_civil(a.first) < fake::days_from_civil(b.first);
        });
        Json list = Json::array();
        for (const auto& [date, t] : rows) {
            // The date field remains the start of the series; displayDate tells the occurrence.
            // Paid is replaced, because transaction_json cannot know which date is meant.
            Json j = transaction_json(user, *t);
            const std::string iso = fake::iso_date(date);
            const bool paid = t->paid.count(iso) > 0;
            j["displayDate"] = iso;
            j["paid"] = paid ? 1 : 0;
            j["status"] = paid ? "paid" : "due";
            list.push_back(std::move(j));
        }
        return json_reply(200, Json{{"customDay", day},
                                    {"start", fake::iso_date(first)},
                                    {"end", fake::iso_date(last)},
                                    {"transactions", std::move(list)}});
    }

    if (segments.size() == 1 && method == "POST") {
        const Json body = parse_object(request);
        if (body.is_null()) {
            return error_reply(400, "Ongeldige JSON.", "invalid_json");
        }
        EntryFields fields;
        if (auto refusal = read_fields(user, body, fields)) {
            return refusal;
        }
        // Checked after the values, so a wrong value is reported before a missing one.
        if (!fields.type || !fields.description || !fields.amount || !fields.date) {
            return error_reply(400, "type, description, amount en date zijn verplicht.", "missing_fields");
        }
        Transaction t;
        // A number is taken once the checks have passed, so a refused request does not use one up.
        t.id = next_transaction_id++;
        t.type = *fields.type;
        t.description = *fields.description;
        t.amount = *fields.amount;
        t.date = *fields.date;
        t.recurrence = fields.recurrence.value_or("none");
        // Removes the outer level: a key that was not sent and an explicit null both give no
        // category.
        t.category_id = fields.category.value_or(std::nullopt);
        t.cost_type = fields.cost_type.value_or("");
        t.is_incasso = fields.is_incasso.value_or(false);
        user.transactions.push_back(t);
        return json_reply(201, Json{{"success", true}, {"id", t.id}});
    }

    // Must come before the id is parsed, since "all" is a word in the place of an id.
    if (segments.size() == 2 && segments[1] == "all" && method == "GET") {
        // Any other value than "1", such as "true", leaves archived entries out.
        const bool include_archived =
            request.query_param("includeArchived") == std::optional<std::string>("1");
        Json list = Json::array();
        for (const auto& t : user.transactions) {
            if (include_archived || !t.archived) {
                list.push_back(transaction_json(user, t));
            }
        }
        return json_reply(200, list);
    }

    const auto id = segments.size() >= 2 ? parse_id(segments[1]) : std::nullopt;
    if (!id || segments.size() > 3) {
        return std::nullopt;
    }
    // The pointer is used by the branches below, none of which adds a transaction. An unknown id
    // gives 404 before the method is looked at.
    Transaction* t = find_transaction(user, *id);
    if (!t) {
        return error_reply(404, "Transactie niet gevonden.", "not_found");
    }

    if (segments.size() == 2 && method == "GET") {
        return json_reply(200, transaction_json(user, *t));
    }
    // A partial update: fields that were not sent keep their value. The whole body is checked
    // before the first assignment, so a refusal does not leave a half-changed entry.
    if (segments.size() == 2 && method == "PUT") {
        const Json body = parse_object(request);
        if (body.is_null()) {
            return error_reply(400, "Ongeldige JSON.", "invalid_json");
        }
        EntryFields fields;
        if (auto refusal = read_fields(user, body, fields)) {
            return refusal;
        }
        // The feed names the first field that changed, with its old and new value.
        Json change;
        // Must be called before the field is assigned, or old and new would be equal. The order of
        // the calls below decides which change is named; type, cost type and isIncasso are not
        // reported.
        auto note = [&](const char* field, std::string old_value, std::string new_value) {
            if (change.is_null() && old_value != new_value) {
                change = {
                    {"field", field}, {"oldValue", std::move(old_value)}, {"newValue", std::move(new_value)}};
            }
        };
        if (fields.amount) {
            // Compared as formatted text, so amounts that look the same in the feed do not count
            // as a change.
            note("bedrag", fake::dutch_decimal(t->amount), fake::dutch_decimal(*fields.amount));
            t->amount = *fields.amount;
        }
        if (fields.description) {
            note("omschrijving", t->description, *fields.description);
            t->description = *fields.description;
        }
        if (fields.date) {
            note("datum", t->date, *fields.date);
            t->date = *fields.date;
        }
        if (fields.category) {
            // Names are compared, not ids: moving to another category with the same name leaves no
            // trace in the feed.
            note("categorie", category_name(user, t->category_id), category_name(user, *fields.category));
            t->category_id = *fields.category;
        }
        if (fields.recurrence) {
            note("herhaling", t->recurrence, *fields.recurrence);
            t->recurrence = *fields.recurrence;
        }
        if (fields.type) {
            t->type = *fields.type;
        }
        if (fields.cost_type) {
            t->cost_type = *fields.cost_type;
        }
        if (fields.is_incasso) {
            t->is_incasso = *fields.is_incasso;
        }
        // Sending the same values again adds nothing to the feed. The title uses the description
        // after the update, so a renamed entry appears under its new name.
        if (!change.is_null()) {
            add_activity_item(
                user,
                Json{{"type", "transaction"},
                     {"color", "warning"},
                     {"titleKey", "txEdited"},
                     {"titleParams", {{"description", t->description}, {"field", change["field"]}}},
                     {"detailKey", "txEditedDetail"},
                     {"detailParams", {{"oldValue", change["oldValue"]}, {"newValue", change["newValue"]}}}});
        }
        return json_reply(200, Json{{"success", true}});
    }
    if (segments.size() == 2 && method == "DELETE") {
        // Written before the erase, because the text is taken from the entry itself.
        add_activity_item(user, Json{{"type", "transaction"},
                                     {"color", "danger"},
                                     {"titleKey", "txDeleted"},
                                     {"titleParams", {{"description", t->description}}},
                                     {"detailKey", "txDeletedDetail"},
                                     {"detailParams",
                                      {{"sign", t->type == "income" ? "+" : "-"},
                                       {"amount", fake::dutch_decimal(t->amount)}}}});
        // A copy is needed: erasing moves later entries into the place t points to, so t->id could
        // change halfway through the search.
        const std::int64_t gone = t->id;
        std::erase_if(user.receipts, [&](const auto& r) { return r.transaction_id == gone; });
        std::erase_if(user.transactions, [&](const auto& x) { return x.id == gone; });
        return json_reply(200, Json{{"success", true}});
    }
    if (segments.size() == 3 && segments[2] == "archive" && method == "PUT") {
        const Json body = parse_object(request);
        auto flag = body.is_object() ? body.find("isArchived") : body.end();
        // The order matters: a null body and a missing key are ruled out before flag is read.
        if (body.is_null() || flag == body.end() || !flag->is_number_integer() ||
            (*flag != 0 && *flag != 1)) {
            return error_reply(400, "isArchived moet 0 of 1 zijn.", "invalid_archive");
        }
        t->archived = *flag == 1;
        return json_reply(200, Json{{"success", true}});
    }
    if (segments.size() == 3 && segments[2] == "occurrence" && method == "PUT") {
        const Json body = parse_object(request);
        if (body.is_null()) {
            return error_reply(400, "Ongeldige JSON.", "invalid_json");
        }
        auto date_it = body.find("occurrenceDate");
        auto status_it = body.find("status");
        const auto date = (date_it != body.end() && date_it->is_string())
                              ? fake::parse_iso_date(date_it->get<std::string>())
                              : std::nullopt;
        // The date is checked before the status, so a request with both wrong is told about the
        // date.
        if (!date) {
            return error_reply(400, "occurrenceDate moet JJJJ-MM-DD zijn.", "invalid_date");
        }
        if (status_it == body.end() || !status_it->is_string() ||
            (*status_it != "paid" && *status_it != "due")) {
            return error_reply(400, "status moet paid of due zijn.", "invalid_status");
        }
        // Asks for the occurrences in a window of one day. A monthly entry from 15 January accepts
        // 15 March and refuses 16 March, so no paid mark is stored for a date without a payment.
        if (occurrences(*t, *date, *date).empty()) {
            return error_reply(400, "Op deze datum valt geen betaling van deze post.", "no_occurrence");
        }
        // Written in the same form that the month list uses for its lookup; otherwise the mark
        // would not be found.
        const std::string iso = fake::iso_date(*date);
        if (*status_it == "paid") {
            // insert reports whether the date was new. Marking the same date as paid twice
            // succeeds but adds one item to the feed.
            if (t->paid.insert(iso).second) {
                add_activity_item(user, Json{{"type", "payment"},
                                             {"color", "success"},
                                             {"titleKey", "paymentWithDesc"},
                                             {"titleParams", {{"description", t->description}}},
                                             {"detailKey", "paymentAmount"},
                                             {"detailParams", {{"amount", fake::dutch_decimal(t->amount)}}}});
            }
        } else {
            // Erasing a date that was not marked has no effect, so "due" can be repeated. The feed
            // keeps the earlier payment item.
            t->paid.erase(iso);
        }
        return json_reply(200, Json{{"success", true}});
    }
    // Reached when the entry exists but the method or the third segment is not known here.
    return std::nullopt;
}

} // namespace tellura::testing
