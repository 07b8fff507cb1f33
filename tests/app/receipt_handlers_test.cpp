// The receipts page against the fake service: the load with its pictures, the add flow through a scripted
// file picker, and removal.
#include "app/handlers/receipt_handlers.hpp"
#include "app/loads/receipts_load.hpp"
#include "app/receipts/quick_receipt_file_picker.hpp"
#include "app/support/app_fixture.hpp"
#include "fake_service/png_image.hpp"
#include "support/special_files.hpp"

#include <QQmlEngine>
#include <fstream>
#include <string>

namespace {

using namespace tellura::app;
using tellura::testing::ScriptedResponse;

// A line of /proc/self/status in KiB: VmRSS (resident now) or VmHWM (the peak since the last restart).
long resident_kib(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":"))
            return std::stol(line.substr(key.size() + 1));
    }
    ADD_FAILURE() << key << " not found";
    return 0;
}

// Starts VmHWM afresh from what is resident now.
void restart_peak_resident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Holds each dialog open until the test answers it.
class ScriptedPicker : public ReceiptFilePicker {
public:
    void pick(Done done) override
    {
        ++picks;
        pending = std::move(done);
    }
    // A file, or no choice.
    void answer(std::optional<std::filesystem::path> path)
    {
        answer(path ? ReceiptPick::chosen(std::move(*path)) : ReceiptPick::cancelled());
    }
    void answer(ReceiptPick pick)
    {
        ASSERT_TRUE(pending);
        Done done = std::move(pending);
        pending = nullptr;
        done(std::move(pick));
    }

    int picks = 0;
    Done pending;
};

class ReceiptHandlers : public tellura::test::AppFixture {
protected:
    ReceiptHandlers()
        : AppFixture({.service = Service::signed_in, .workers = 2, .window = true})
    {
        context_.load = load_context();
        context_.picker = picker_;
        QObject::connect(window().receipts(), &ReceiptsState::receipts_message_changed,
                         [this] { banner_.append(window().receipts()->receipts_message()); });
    }

    ReceiptsState& receipts() { return *window().receipts(); }

    std::filesystem::path write_file(const std::string& name, const std::string& bytes)
    {
        const auto path = folder_.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::int64_t add_receipt_with(const std::string& description, std::string bytes, const std::string& name)
    {
        const std::int64_t id = fake().state().add_transaction(
            user_id_, {.description = description, .amount = 4.5, .date = "2024-03-05"});
        fake().state().add_receipt(user_id_, id, std::move(bytes), name);
        return id;
    }

    // Starts an add and answers its dialog; true when the add has ended.
    bool add(std::optional<std::filesystem::path> path)
    {
        on_add_receipt(context_, window());
        EXPECT_TRUE(receipts().receipt_uploading());
        picker_->answer(std::move(path));
        return wait_for([&] { return !receipts().receipt_uploading(); });
    }

    int card_count()
    {
        int count = 0;
        for (const ReceiptGroupData& group : receipts().receipt_groups()->rows())
            for (const ReceiptCardData& card : group.cards)
                count += card.transaction_id != 0;
        return count;
    }

    std::shared_ptr<ScriptedPicker> picker_ = std::make_shared<ScriptedPicker>();
    ReceiptHandlerContext context_;
    QStringList banner_;
};

} // namespace

TEST_F(ReceiptHandlers, LoadFetchesPicturesButNeverForAPdf)
{
    const auto picture_id = add_receipt_with("Markt", tellura::testing::tiny_png(), "markt.png");
    const auto pdf_id = add_receipt_with("Bouwmarkt", "%PDF-1.4 tiny", "bouwmarkt.pdf");

    start_receipts_load(load_context(), window());
    ASSERT_TRUE(wait_for([&] { return receipts().receipt_groups()->rows().size() == 1; }));

    const QList<ReceiptCardData> cards = receipts().receipt_groups()->rows().front().cards;
    ASSERT_EQ(cards.size(), 3);
    for (const ReceiptCardData& card : cards) {
        if (card.transaction_id == picture_id) {
            EXPECT_TRUE(card.has_picture);
            EXPECT_EQ(card.title_text, "Markt");
            EXPECT_EQ(card.meta_text, QString::fromUtf8("05-03-2024  \u00B7  \u2068anna\u2069"))
                << "date and uploader";
        } else if (card.transaction_id == pdf_id) {
            EXPECT_TRUE(card.is_pdf);
            EXPECT_FALSE(card.has_picture);
        } else {
            EXPECT_EQ(card.transaction_id, 0);
        }
    }
    // The list and one picture; the PDF is never fetched.
    EXPECT_EQ(fake().count("GET", "/api/receipts/*"), 2u);
    EXPECT_TRUE(banner_.isEmpty()) << "a load leaves the banner alone";
}

TEST_F(ReceiptHandlers, FailedListEmptiesThePageAndTheNewestLoadWins)
{
    add_receipt_with("Markt", tellura::testing::tiny_png(), "markt.png");
    start_receipts_load(load_context(), window());
    ASSERT_TRUE(wait_for([&] { return card_count() == 1; }));

    // An older load that answers last must not bring back what a newer one replaced.
    fake().on_sequence("GET", "/api/receipts/list",
                       {ScriptedResponse::json(200, fake().state().receipts(user_id_)).held_back(),
                        ScriptedResponse::json(500, {{"error", "kapot"}})});
    start_receipts_load(load_context(), window());
    ASSERT_TRUE(fake().wait_for_held(1));
    start_receipts_load(load_context(), window());
    ASSERT_TRUE(wait_for([&] { return card_count() == 0; }));
    fake().release_held();
    settle();
    EXPECT_EQ(card_count(), 0);
    EXPECT_TRUE(banner_.isEmpty());
}

TEST_F(ReceiptHandlers, CancelledDialogEndsTheAddWithAnEmptyBannerAndSendsNothing)
{
    receipts().set_receipts_message(QStringLiteral("Bonnetje opgeslagen."));
    banner_.clear();
    ASSERT_TRUE(add(std::nullopt));
    EXPECT_EQ(banner_, QStringList{QString()});
    EXPECT_EQ(fake().count("POST", "/api/receipts/*"), 0u);
}

// The program's own picker where no file dialog can be shown (no window to show it in): that is a failure of
// the add, not the user's choice.
TEST_F(ReceiptHandlers, ADialogThatCannotOpenEndsTheAddWithTheFailureBanner)
{
    QQmlEngine engine;
    context_.picker = std::make_shared<QuickReceiptFilePicker>(engine, nullptr);
    on_add_receipt(context_, window());
    ASSERT_TRUE(wait_for([&] { return !receipts().receipt_uploading(); }));
    EXPECT_EQ(receipts().receipts_message(), "Upload mislukt: Er ging iets mis. Probeer het opnieuw.");
    EXPECT_TRUE(receipts().receipts_message_is_error());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(engine.findChild<QObject*>(QString::fromLatin1(QuickReceiptFilePicker::kDialogObjectName)),
              nullptr);
    EXPECT_EQ(fake().count("POST", "/api/receipts/*"), 0u);
}

TEST_F(ReceiptHandlers, UploadShowsTheStatusTextsThenTheLinesReadAndReloads)
{
    fake().state().set_scan_result(
        {{"amount", 4.5},
         {"date", "2024-03-05"},
         {"businessName", "Buurtsuper"},
         {"items", {{{"name", "Brood"}}, {{"name", "Melk"}}, {{"name", "Kaas"}}}}});
    receipts().set_receipts_message(QStringLiteral("oud"));
    banner_.clear();

    ASSERT_TRUE(add(write_file("BON.PNG", tellura::testing::tiny_png())));
    EXPECT_EQ(banner_, (QStringList{QString(), QStringLiteral("Bonnetje scannen met AI…"),
                                    QStringLiteral("Bonnetje opslaan…"),
                                    QStringLiteral("Bonnetje opgeslagen — 3 regels herkend.")}));
    EXPECT_FALSE(receipts().receipts_message_is_error());

    const auto upload = fake().last_request("POST", "/api/receipts/upload");
    ASSERT_TRUE(upload);
    ASSERT_NE(upload->part("receipt"), nullptr);
    EXPECT_EQ(upload->part("receipt")->filename, "BON.PNG");
    EXPECT_EQ(upload->part("receipt")->content_type, "image/png");
    ASSERT_NE(upload->part("description"), nullptr);
    EXPECT_EQ(upload->part("description")->bytes, "Buurtsuper");
    EXPECT_EQ(upload->part("amount")->bytes, "4.50");

    // The reload shows the new receipt.
    ASSERT_TRUE(wait_for([&] { return card_count() == 1; }));
}

TEST_F(ReceiptHandlers, FailedScanStillUploadsTheFileAloneInTheCurrentLanguage)
{
    tellura::set_current_language(tellura::kLanguageEnglish);
    fake().on("POST", "/api/receipts/scan-ai", ScriptedResponse::json(500, {{"error", "scan kapot"}}));

    ASSERT_TRUE(add(write_file("bon.jpg", tellura::testing::tiny_png())));
    EXPECT_EQ(banner_, (QStringList{QStringLiteral("Scanning receipt with AI…"),
                                    QStringLiteral("Saving receipt…"), QStringLiteral("Receipt saved.")}));
    const auto upload = fake().last_request("POST", "/api/receipts/upload");
    ASSERT_TRUE(upload);
    ASSERT_EQ(upload->parts.size(), 1u);
    EXPECT_EQ(upload->parts[0].name, "receipt");
}

TEST_F(ReceiptHandlers, UnreadableFileEndsTheAddWithAFailureAndSendsNothing)
{
    ASSERT_TRUE(add(folder_.path() / "weg.png"));
    EXPECT_EQ(receipts().receipts_message(), "Upload mislukt: Er ging iets mis. Probeer het opnieuw.");
    EXPECT_TRUE(receipts().receipts_message_is_error());
    EXPECT_EQ(fake().count("POST", "/api/receipts/*"), 0u);
}

// A file picked by mistake (a huge one, a pipe) is refused before anything of it is read: the add ends at
// once with the failure banner, nothing is sent, and the program does not grow by the file's size.
TEST_F(ReceiptHandlers, AFileTooLargeOrNoRegularFileEndsTheAddAtOnceWithoutReadingIt)
{
    using tellura::testing::SpecialFile;
    for (const SpecialFile kind : {SpecialFile::Oversized, SpecialFile::Pipe}) {
        SCOPED_TRACE(tellura::testing::special_file_name(kind));
        const auto path = folder_.path() / "bon.jpg";
        std::filesystem::remove(path);
        ASSERT_TRUE(tellura::testing::make_special_file(path, kind, tellura::api::kMaxReceiptFileBytes + 1));
        const long resident_before = resident_kib("VmRSS");
        restart_peak_resident();
        {
            const tellura::testing::PipeRescue rescue(path, std::chrono::seconds(5));
            ASSERT_TRUE(add(path));
            EXPECT_EQ(rescue.rescues(), 0) << "the add waited for a writer of the pipe";
        }
        EXPECT_EQ(receipts().receipts_message(), "Upload mislukt: Er ging iets mis. Probeer het opnieuw.");
        EXPECT_TRUE(receipts().receipts_message_is_error());
        EXPECT_EQ(fake().count("POST", "/api/receipts/*"), 0u);
        EXPECT_LT(resident_kib("VmHWM") - resident_before, 16 * 1024) << "memory grew while refusing";
    }
}

TEST_F(ReceiptHandlers, RefusedUploadShowsTheStatusAndDoesNotReload)
{
    fake().on("POST", "/api/receipts/upload", ScriptedResponse::empty(413));
    ASSERT_TRUE(add(write_file("groot.pdf", "%PDF-1.4")));
    EXPECT_EQ(receipts().receipts_message(), "Upload mislukt: HTTP 413");
    EXPECT_TRUE(receipts().receipts_message_is_error());
    settle();
    EXPECT_EQ(fake().count("GET", "/api/receipts/list"), 0u);

    // The next add starts with a clean banner and clears the error with its first status text.
    on_add_receipt(context_, window());
    EXPECT_EQ(receipts().receipts_message(), "");
    picker_->answer(std::nullopt);
}

TEST_F(ReceiptHandlers, SecondAddWhileOneRunsIsIgnored)
{
    on_add_receipt(context_, window());
    on_add_receipt(context_, window());
    EXPECT_EQ(picker_->picks, 1);
    picker_->answer(std::nullopt);
    EXPECT_FALSE(receipts().receipt_uploading());
    on_add_receipt(context_, window());
    EXPECT_EQ(picker_->picks, 2);
    picker_->answer(std::nullopt);
}

TEST_F(ReceiptHandlers, ChoiceMadeAfterSignOutIsDropped)
{
    on_add_receipt(context_, window());
    scope_->end();
    receipts().reset_receipt_uploading(); // what the sign-out reset does
    picker_->answer(write_file("bon.png", tellura::testing::tiny_png()));
    settle();
    EXPECT_EQ(fake().count("POST", "/api/receipts/*"), 0u);
    EXPECT_FALSE(receipts().receipt_uploading());
}

// The add belongs to the session it was asked in. When the scan is still on its way as the user signs out and
// another account signs in, neither the scan nor the upload is carried out for that account. (The scope of
// the window stays current here, so that the add's outcome shows; a real sign-out drops it as well.)
TEST_F(ReceiptHandlers, AScanThatOutlastsItsSessionUploadsNothingForTheNextAccount)
{
    fake().hold_requests("/api/receipts/scan-ai");
    on_add_receipt(context_, window());
    picker_->answer(write_file("bon.png", tellura::testing::tiny_png()));
    ASSERT_TRUE(fake().wait_for_held(1));

    fake().state().end_all_sessions();
    ASSERT_TRUE(store_->clear());
    const std::int64_t next_id = fake().state().add_account(
        {.username = "bert", .email = "bert@tellura.test", .password = "Wachtwoord-2025!"});
    const auto next = fake().state().issue_tokens(next_id);
    ASSERT_TRUE(store_->set_tokens(next.access_token, next.refresh_token, 1, next_id));
    fake().release_held();

    ASSERT_TRUE(wait_for([&] { return !receipts().receipt_uploading(); }));
    EXPECT_EQ(receipts().receipts_message(), "Upload mislukt: Niet ingelogd");
    EXPECT_EQ(fake().count("POST", "/api/receipts/scan-ai"), 1u);
    EXPECT_EQ(fake().count("POST", "/api/receipts/upload"), 0u);
    EXPECT_EQ(fake().count("POST", "/auth/mobile/refresh"), 0u);
    EXPECT_EQ(fake().state().receipts(next_id), nlohmann::json::array());
    EXPECT_EQ(store_->access_token(), next.access_token);
}

TEST_F(ReceiptHandlers, DeleteRemovesOnTheServiceThenReloads)
{
    const auto kept = add_receipt_with("Markt", tellura::testing::tiny_png(), "markt.png");
    const auto removed = add_receipt_with("Bakker", tellura::testing::tiny_png(), "bakker.png");
    start_receipts_load(load_context(), window());
    ASSERT_TRUE(wait_for([&] { return card_count() == 2; }));

    on_delete_receipt(context_, window(), removed);
    ASSERT_TRUE(wait_for([&] { return card_count() == 1; }));
    EXPECT_EQ(fake().count("DELETE", "/api/receipts/" + std::to_string(removed)), 1u);
    EXPECT_EQ(receipts().receipt_groups()->rows().front().cards.front().transaction_id, kept);

    // A refused removal still reloads, and shows nothing.
    on_delete_receipt(context_, window(), 999);
    ASSERT_TRUE(wait_for([&] { return fake().count("GET", "/api/receipts/list") == 3; }));
    EXPECT_TRUE(banner_.isEmpty());
}

// The add's lines are written on arrival, in the language the window shows then: a language chosen while
// the scan is on its way holds for the lines that follow.
TEST_F(ReceiptHandlers, AnAddWritesItsLinesInTheLanguageShownWhenTheyArrive)
{
    tellura::set_current_language(tellura::kLanguageEnglish);
    fake().hold_requests("/api/receipts/scan-ai");
    on_add_receipt(context_, window());
    picker_->answer(write_file("bon.png", tellura::testing::tiny_png()));
    ASSERT_TRUE(fake().wait_for_held(1));
    ASSERT_TRUE(wait_for([&] { return !banner_.isEmpty(); }));
    tellura::set_current_language(tellura::kLanguageGerman);
    fake().release_held();

    ASSERT_TRUE(wait_for([&] { return !receipts().receipt_uploading(); }));
    EXPECT_EQ(banner_, (QStringList{QStringLiteral("Scanning receipt with AI…"),
                                    QStringLiteral("Beleg wird gespeichert…"),
                                    QStringLiteral("Beleg gespeichert — 4 Zeilen erkannt.")}));
}
