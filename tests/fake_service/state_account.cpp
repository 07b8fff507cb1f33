// Savings goals, receipts, the account settings, user details and the activity feed.
#include "fake_service/state_impl.hpp"

#include <algorithm>
#include <cmath>

namespace tellura::testing {

namespace {

using Account = FakeState::Impl::Account;

// Passing false turns parse exceptions off, so broken JSON comes back as a discarded value. That,
// and valid JSON that is not an object, becomes null, so callers only have to deal with an object
// or null.
Json parse_object(const LoggedRequest& request)
{
    Json body = Json::parse(request.body, nullptr, false);
    return body.is_object() ? body : Json();
}

// The result points into `body`, so `body` must outlive it. A missing key, a value of another type
// and a body that is not an object all give nullptr.
const std::string* string_member(const Json& body, const char* key)
{
    auto it = body.is_object() ? body.find(key) : body.end();
    return (body.is_object() && it != body.end() && it->is_string())
               ? it->template get_ptr<const std::string*>()
               : nullptr;
}

// Only a JSON number counts: the text "5" is refused just like 0, -5 or a missing key.
std::optional<double> positive_amount(const Json& body)
{
    auto it = body.is_object() ? body.find("amount") : body.end();
    if (!body.is_object() || it == body.end() || !it->is_number()) {
        return std::nullopt;
    }
    const double value = it->get<double>();
    return (std::isfinite(value) && value > 0) ? std::optional(value) : std::nullopt;
}

// "Bon.PDF" gives "pdf"; a name without a dot, or one that ends in a dot, gives an empty string.
std::string lower_extension(std::string_view filename)
{
    const auto dot = filename.rfind('.');
    std::string ext = dot == std::string_view::npos ? std::string() : std::string(filename.substr(dot + 1));
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ext;
}

// Changes only A to Z; the bytes of accented letters stay as they are, so those still compare
// exactly.
std::string ascii_lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

// The status is worked out on every call and not stored, so a withdrawal that drops a goal below
// its target makes it active again. A goal with target 0 stays active whatever it holds.
Json FakeState::Impl::goal_json(const Goal& goal) const
{
    const GoalSeed& g = goal.data;
    const bool completed = g.target_amount > 0 && g.current_amount >= g.target_amount;
    return Json{{"id", goal.id},
                {"name", g.name},
                {"description", g.description.empty() ? Json(nullptr) : Json(g.description)},
                {"currentAmount", fake::cents(g.current_amount)},
                {"targetAmount", fake::cents(g.target_amount)},
                {"deadline", g.deadline.empty() ? Json(nullptr) : Json(g.deadline)},
                {"color", g.color},
                {"icon", g.icon},
                {"status", completed ? "completed" : "active"}};
}

// Joins the receipt with its transaction and that transaction's category, both looked up by id in
// the same account. If the transaction is gone, the reply holds the transaction id alone.
Json FakeState::Impl::receipt_json(const Account& user, const Receipt& receipt) const
{
    auto t = std::find_if(user.transactions.begin(), user.transactions.end(),
                          [&](const auto& x) { return x.id == receipt.transaction_id; });
    Json j{{"transactionId", receipt.transaction_id}};
    if (t == user.transactions.end()) {
        return j;
    }
    // A transaction without a category matches nothing here, so name and colour both become null
    // below.
    auto category = std::find_if(user.categories.begin(), user.categories.end(),
                                 [&](const auto& c) { return t->category_id && c.id == *t->category_id; });
    const bool has_category = category != user.categories.end();
    j["description"] = t->description;
    j["amount"] = t->amount;
    j["date"] = t->date;
    j["receiptPath"] = receipt.path;
    j["thumbnailPath"] = receipt.thumbnail_path.empty() ? Json(nullptr) : Json(receipt.thumbnail_path);
    j["isPDF"] = receipt.is_pdf;
    j["uploadedByName"] = receipt.uploaded_by;
    j["categoryName"] = has_category ? Json(category->name) : Json(nullptr);
    j["categoryColor"] = has_category && !category->color.empty() ? Json(category->color) : Json(nullptr);
    return j;
}

// Archived transactions are left out of both counts, and every type other than "income" is counted
// as a cost.
Json FakeState::Impl::user_details_json(const Account& user) const
{
    std::int64_t costs = 0;
    std::int64_t income = 0;
    for (const auto& t : user.transactions) {
        if (!t.archived) {
            (t.type == "income" ? income : costs) += 1;
        }
    }
    Json j{{"id", user.id},
           {"username", user.profile.username},
           {"email", user.profile.email},
           {"avatar", user.avatar.empty() ? Json(nullptr) : Json(user.avatar)}};
    // Without a chosen day the key is left out altogether, unlike the avatar, which is sent as
    // null.
    if (user.profile.custom_start_day) {
        j["customStartDay"] = *user.profile.custom_start_day;
    }
    j["accountType"] = user.profile.account_type;
    j["costCount"] = costs;
    j["incomeCount"] = income;
    j["isAdmin"] = user.profile.is_admin;
    return j;
}

// Stores the file as the only receipt of `t`: an earlier one for the same transaction is removed
// first. It also writes the new path into `t`, so the caller must pass the stored transaction and
// not a copy.
std::string FakeState::Impl::attach_receipt(Account& user, Transaction& t, std::string bytes,
                                            std::string_view filename, std::string_view content_type)
{
    std::erase_if(user.receipts, [&](const auto& r) { return r.transaction_id == t.id; });
    std::string ext = lower_extension(filename);
    // Either sign is enough: a file named "scan" sent as application/pdf is a PDF, and so is
    // "scan.pdf" sent with any other type.
    const bool is_pdf = ext == "pdf" || content_type == "application/pdf";
    if (is_pdf) {
        ext = "pdf";
    } else if (ext != "png" && ext != "webp" && ext != "jpeg" && ext != "jpg" && ext != "gif") {
        // An unknown or missing extension is filed as jpg and later served as image/jpeg; the
        // bytes are not converted.
        ext = "jpg";
    }
    // The number goes up with each attached file, so a replacement gets a new path. With number 7,
    // "Kassa.PNG" becomes "bon-7.png" with thumbnail "bon-7-thumb.png".
    const std::string stem = "bon-" + fake::int_text(next_receipt_number++);
    Receipt r;
    r.transaction_id = t.id;
    r.path = stem + "." + ext;
    // An empty thumbnail path marks a PDF: receipt_json then sends null, and the picture lookup in
    // receipts_call skips it.
    r.thumbnail_path = is_pdf ? std::string() : stem + "-thumb." + ext;
    r.is_pdf = is_pdf;
    r.content_type = is_pdf          ? "application/pdf"
                     : ext == "png"  ? "image/png"
                     : ext == "webp" ? "image/webp"
                     : ext == "gif"  ? "image/gif"
                                     : "image/jpeg";
    r.bytes = std::move(bytes);
    r.uploaded_by = user.profile.username;
    // Must come before the push below, which moves `r` and its path away.
    t.receipt_path = r.path;
    user.receipts.push_back(std::move(r));
    return t.receipt_path;
}

// Serves the list and creation with one segment, deletion with two, and adding or withdrawing
// money with three. The first segment is not checked here, so the caller must already have picked
// this handler by it. An empty optional means that no route here matched.
std::optional<ScriptedResponse> FakeState::Impl::goals_call(Account& user, const LoggedRequest& request,
                                                            std::span<const std::string> segments)
{
    const std::string& method = request.method;
    if (segments.size() == 1 && method == "GET") {
        Json list = Json::array();
        double total = 0;
        for (const auto& g : user.goals) {
            list.push_back(goal_json(g));
            // The total adds up the stored amounts and goes through fake::cents once, at the end.
            total += g.data.current_amount;
        }
        return json_reply(200, Json{{"goals", std::move(list)}, {"sparenTotal", fake::cents(total)}});
    }
    if (segments.size() == 1 && method == "POST") {
        const Json body = parse_object(request);
        const std::string* name = string_member(body, "name");
        if (!name || trimmed(*name).empty()) {
            return error_reply(400, "Naam is verplicht.", "invalid_name");
        }
        // `body` is certain to be an object here, since a name was found in it.
        auto target = body.find("targetAmount");
        if (target == body.end() || !target->is_number() || !std::isfinite(target->get<double>()) ||
            target->get<double>() <= 0) {
            return error_reply(400, "Doelbedrag moet groter dan 0 zijn.", "invalid_target");
        }
        GoalSeed seed;
        seed.name = trimmed(*name);
        seed.target_amount = target->get<double>();
        // A deadline that is absent or null leaves the field empty, which goal_json turns back
        // into null. Any other value must be a string that parses as a date.
        if (auto it = body.find("deadline"); it != body.end() && !it->is_null()) {
            if (!it->is_string() || !fake::parse_iso_date(it->get<std::string>())) {
                return error_reply(400, "Streefdatum moet JJJJ-MM-DD zijn.", "invalid_deadline");
            }
            seed.deadline = it->get<std::string>();
        }
        // A colour or icon that is not a string is ignored without an error, and the default of
        // GoalSeed stays.
        if (const std::string* color = string_member(body, "color")) {
            seed.color = *color;
        }
        if (const std::string* icon = string_member(body, "icon")) {
            seed.icon = *icon;
        }
        // Taken only after all checks have passed, so a refused request uses up no id.
        const std::int64_t id = next_goal_id++;
        user.goals.push_back({id, std::move(seed)});
        return json_reply(201, Json{{"success", true}, {"message", "Spaardoel aangemaakt."}, {"id", id}});
    }

    // A second segment that is not an id gives no match at all, while a valid id without a goal
    // gets a 404.
    const auto id = segments.size() >= 2 ? parse_id(segments[1]) : std::nullopt;
    if (!id || segments.size() > 3) {
        return std::nullopt;
    }
    auto goal =
        std::find_if(user.goals.begin(), user.goals.end(), [&](const auto& g) { return g.id == *id; });
    if (goal == user.goals.end()) {
        return error_reply(404, "Spaardoel niet gevonden.", "not_found");
    }
    if (segments.size() == 2 && method == "DELETE") {
        user.goals.erase(goal);
        return json_reply(200, Json{{"success", true}});
    }
    if (segments.size() == 3 && method == "POST" &&
        (segments[2] == "add-funds" || segments[2] == "withdraw")) {
        // A body that is not an object arrives as null, which positive_amount refuses, so it gets
        // the same 400 as a missing amount.
        const auto amount = positive_amount(parse_object(request));
        if (!amount) {
            return error_reply(400, "Bedrag moet groter dan 0 zijn.", "invalid_amount");
        }
        GoalSeed& g = goal->data;
        if (segments[2] == "add-funds") {
            // Rounded after each change, so that small binary fractions do not pile up over many
            // deposits.
            g.current_amount = fake::cents(g.current_amount + *amount);
            return json_reply(200,
                              Json{{"success", true},
                                   {"message", fake::euro_text(*amount) + " toegevoegd aan " + g.name + "."},
                                   {"goal", goal_json(*goal)}});
        }
        // The small margin lets the whole balance be withdrawn even if the stored double lies a
        // hair below the decimal amount. With 50 saved, 50 passes and 50.01 is refused. The check
        // comes before the write, so a refusal leaves the goal unchanged.
        if (*amount > g.current_amount + 1e-9) {
            return error_reply(400, "Je kunt niet meer opnemen dan er gespaard is.", "insufficient_funds");
        }
        g.current_amount = fake::cents(g.current_amount - *amount);
        return json_reply(200, Json{{"success", true},
                                    {"message", fake::euro_text(*amount) + " opgenomen van " + g.name + "."},
                                    {"goal", goal_json(*goal)}});
    }
    return std::nullopt;
}

std::optional<ScriptedResponse> FakeState::Impl::receipts_call(Account& user, const LoggedRequest& request,
                                                               std::span<const std::string> segments)
{
    const std::string& method = request.method;
    if (segments.size() == 2 && segments[1] == "list" && method == "GET") {
        // Sorts pointers so that no picture bytes are copied. They stay valid because this branch
        // does not change `user.receipts`.
        std::vector<const Receipt*> sorted;
        for (const auto& r : user.receipts) {
            sorted.push_back(&r);
        }
        // A receipt whose transaction is gone gets an empty date, which is smaller than any other
        // text and so ends up last.
        auto date_of = [&](const Receipt* r) {
            auto t = std::find_if(user.transactions.begin(), user.transactions.end(),
                                  [&](const auto& x) { return x.id == r->transaction_id; });
            return t == user.transactions.end() ? std::string() : t->date;
        };
        // Newest first. Dates in year-month-day form sort correctly as text: "2024-03-10" comes
        // after "2024-03-09". The stable sort keeps receipts of the same day in the order they
        // were attached.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Receipt* a, const Receipt* b) { return date_of(a) > date_of(b); });
        Json list = Json::array();
        for (const Receipt* r : sorted) {
            list.push_back(receipt_json(user, *r));
        }
        return json_reply(200, list);
    }
    if (segments.size() == 2 && segments[1] == "scan-ai" && method == "POST") {
        // The picture only has to be present and not empty; its content has no effect on the
        // answer.
        const MultipartPart* image = request.part("image");
        if (!image || image->bytes.empty()) {
            return error_reply(400, "Geen afbeelding ontvangen.", "missing_image");
        }
        // A scan result that has been set replaces the whole built-in answer, not just single
        // fields of it.
        if (!scan_result.is_null()) {
            return json_reply(200, scan_result);
        }
        // The prices are per piece and the lines add up to the amount: 2.79 + 2 * 1.25 + 2.99 +
        // 15.19 = 23.47. Keep that sum intact when changing a line.
        return json_reply(200, Json{{"amount", 23.47},
                                    {"date", fake::iso_date(today())},
                                    {"businessName", "Buurtsuper De Hoek"},
                                    {"items",
                                     {{{"name", "Volkorenbrood"}, {"price", 2.79}, {"quantity", 1}},
                                      {{"name", "Halfvolle melk"}, {"price", 1.25}, {"quantity", 2}},
                                      {{"name", "Appels 1 kg"}, {"price", 2.99}, {"quantity", 1}},
                                      {{"name", "Koffiebonen"}, {"price", 15.19}, {"quantity", 1}}}}});
    }
    if (segments.size() == 2 && segments[1] == "upload" && method == "POST") {
        const MultipartPart* file = request.part("receipt");
        if (!file || file->bytes.empty()) {
            return error_reply(400, "Geen bonnetje ontvangen.", "missing_receipt");
        }
        // Built as a local value with defaults first; the parts below overwrite them. Nothing
        // reaches the account until every part has been accepted, so a refused upload leaves no
        // half-made transaction behind.
        Transaction t;
        t.type = "expense";
        t.recurrence = "none";
        t.description = "Bonnetje";
        t.date = fake::iso_date(today());
        if (const MultipartPart* part = request.part("description"); part && !trimmed(part->bytes).empty()) {
            t.description = trimmed(part->bytes);
        }
        if (const MultipartPart* part = request.part("amount")) {
            const auto amount = fake::parse_decimal(part->bytes);
            if (!amount) {
                return error_reply(400, "Ongeldig bedrag.", "invalid_amount");
            }
            // The sign is dropped, so -12.5 is stored as 12.5; the type "expense" already tells
            // the direction.
            t.amount = std::fabs(*amount);
        }
        // An empty date part counts as absent and keeps today's date, while a filled one must
        // parse.
        if (const MultipartPart* part = request.part("date"); part && !part->bytes.empty()) {
            if (!fake::parse_iso_date(part->bytes)) {
                return error_reply(400, "Datum moet JJJJ-MM-DD zijn.", "invalid_date");
            }
            t.date = part->bytes;
        }
        // The items are only counted for the reply, not stored. Broken JSON is refused, but valid
        // JSON that is not an array counts as 0 items.
        int items = 0;
        if (const MultipartPart* part = request.part("items")) {
            const Json parsed = Json::parse(part->bytes, nullptr, false);
            if (parsed.is_discarded()) {
                return error_reply(400, "Ongeldige regels.", "invalid_items");
            }
            items = parsed.is_array() ? static_cast<int>(parsed.size()) : 0;
        }
        // No check follows from here on, and `t.date` has its final value, which the paid entry on
        // the next line depends on.
        t.id = next_transaction_id++;
        t.paid.insert(t.date); // a receipt records a purchase that is already paid
        user.transactions.push_back(std::move(t));
        // Taken after the push, because growing the vector may move its elements and `t` has been
        // moved from. attach_receipt adds no transactions, so the reference stays valid until the
        // reply is built.
        Transaction& stored = user.transactions.back();
        attach_receipt(user, stored, file->bytes, file->filename, file->content_type);
        return json_reply(201, Json{{"success", true},
                                    {"message", "Bonnetje opgeslagen."},
                                    {"transactionId", stored.id},
                                    {"itemsCount", items},
                                    {"extractedText", nullptr}});
    }
    // The id is that of the transaction, not a number of the receipt itself.
    if (segments.size() == 2 && method == "DELETE") {
        const auto id = parse_id(segments[1]);
        if (!id) {
            return std::nullopt;
        }
        auto r = std::find_if(user.receipts.begin(), user.receipts.end(),
                              [&](const auto& x) { return x.transaction_id == *id; });
        if (r == user.receipts.end()) {
            return error_reply(404, "Bonnetje niet gevonden.", "not_found");
        }
        // Only the link to the picture is cleared; the transaction stays, with its amount and
        // date.
        for (auto& t : user.transactions) {
            if (t.id == *id) {
                t.receipt_path.clear();
            }
        }
        user.receipts.erase(r);
        return json_reply(200, Json{{"success", true}});
    }
    if (segments.size() >= 2 && method == "GET") {
        // A picture: the rest of the path, as the list named it.
        const std::string path = request.path.substr(std::string_view("/api/receipts/").size());
        // Only this account's receipts are searched, so a path that belongs to another account
        // gets the 404 below. The thumbnail path returns the same full-size bytes as the main
        // path.
        for (const auto& r : user.receipts) {
            if (r.path == path) {
                return ScriptedResponse::text(200, r.bytes, r.content_type);
            }
            // Without the test for empty, an empty rest of the path would match the first PDF.
            if (!r.thumbnail_path.empty() && r.thumbnail_path == path) {
                return ScriptedResponse::text(200, r.bytes, r.content_type);
            }
        }
        return error_reply(404, "Bestand niet gevonden.", "not_found");
    }
    return std::nullopt;
}

// Handles routes of a single segment: two that read, then three that change the profile. Each
// change checks its whole body before it writes, so an error reply leaves the profile as it was.
std::optional<ScriptedResponse> FakeState::Impl::account_call(Account& user, const LoggedRequest& request,
                                                              std::span<const std::string> segments)
{
    if (segments.size() != 1) {
        return std::nullopt;
    }
    const std::string& head = segments[0];
    const std::string& method = request.method;

    if (head == "userDetails" && method == "GET") {
        return json_reply(200, user_details_json(user));
    }
    if (head == "activity" && method == "GET") {
        std::size_t limit = 50;
        if (auto text = request.query_param("limit")) {
            // parse_id is used here as a plain number reader. A limit of 0 is refused, and 250 is
            // quietly lowered to 100.
            const auto parsed = parse_id(*text);
            if (!parsed || *parsed < 1) {
                return error_reply(400, "Ongeldige limiet.", "invalid_limit");
            }
            limit = static_cast<std::size_t>(std::min<std::int64_t>(*parsed, 100));
        }
        Json list = Json::array();
        // Takes entries from the front of the stored list, in its own order, and stops early if
        // there are fewer than the limit.
        for (std::size_t i = 0; i < user.activity.size() && i < limit; ++i) {
            list.push_back(user.activity[i]);
        }
        return json_reply(200, Json{{"activities", std::move(list)}});
    }
    if (method != "POST") {
        return std::nullopt;
    }
    // For a body that is not an object this is null, so string_member finds nothing and the
    // missing_fields replies below cover that case too.
    const Json body = parse_object(request);
    if (head == "updateEmail") {
        const std::string* password = string_member(body, "currentPassword");
        const std::string* email = string_member(body, "email");
        if (!password || !email) {
            return error_reply(400, "E-mailadres en huidig wachtwoord zijn verplicht.", "missing_fields");
        }
        // Checked before the address, so a request with both wrong is told about the password.
        if (*password != user.profile.password) {
            return error_reply(400, "Huidig wachtwoord klopt niet.", "wrong_password");
        }
        const std::string address = trimmed(*email);
        // Asks only for text on both sides of the first "@": "a@b" passes, "@b" and "a@" do not.
        const auto at = address.find('@');
        if (at == std::string::npos || at == 0 || at + 1 == address.size()) {
            return error_reply(400, "Ongeldig e-mailadres.", "invalid_email");
        }
        // The user's own account is skipped, so sending the current address again, or the same one
        // in other capitals, is accepted. For other accounts a difference in ASCII capitals does
        // not make an address new.
        for (const auto& [id, other] : accounts) {
            if (id != user.id && ascii_lower(other.profile.email) == ascii_lower(address)) {
                return error_reply(409, "Dit e-mailadres is al in gebruik.", "email_taken");
            }
        }
        user.profile.email = address;
        return json_reply(200, Json{{"success", true}, {"message", "E-mailadres bijgewerkt."}});
    }
    if (head == "updatePassword") {
        const std::string* old_password = string_member(body, "oldPassword");
        const std::string* new_password = string_member(body, "newPassword");
        if (!old_password || !new_password) {
            return error_reply(400, "Huidig en nieuw wachtwoord zijn verplicht.", "missing_fields");
        }
        if (*old_password != user.profile.password) {
            return error_reply(400, "Huidig wachtwoord klopt niet.", "wrong_password");
        }
        // Measured with code_points and not size(), since UTF-8 spends several bytes on an
        // accented letter: six times "é" is already 12 bytes.
        if (code_points(*new_password) < 12) {
            return error_reply(400, "Nieuw wachtwoord moet minstens 12 tekens zijn.", "weak_password");
        }
        // Stored exactly as sent: unlike the e-mail address, a password is not trimmed, so spaces
        // at either end count.
        user.profile.password = *new_password;
        return json_reply(200, Json{{"success", true}, {"message", "Wachtwoord gewijzigd."}});
    }
    if (head == "setCustomPeriod") {
        auto it = body.is_object() ? body.find("startDay") : body.end();
        // The order matters: the iterator is tested before it is read, and the type before the
        // range. 15 passes, while 15.5, "15", 0 and 32 are refused. The range test also makes sure
        // that the value fits the int read below.
        if (!body.is_object() || it == body.end() || !it->is_number_integer() || *it < 1 || *it > 31) {
            return error_reply(400, "Startdag moet een geheel getal van 1 tot en met 31 zijn.",
                               "invalid_start_day");
        }
        user.profile.custom_start_day = it->get<int>();
        return json_reply(200, Json{{"success", true}, {"message", "Periode-instelling opgeslagen."}});
    }
    return std::nullopt;
}

} // namespace tellura::testing
