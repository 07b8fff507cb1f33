/*
 * Adds and deletes receipts and keeps the banner line of the receipts page. An add takes the busy
 * flag on the UI thread, lets the picker choose a file, then reads, scans and uploads it on a
 * worker, and the outcome is posted back to apply_receipt_upload_result, which ends the busy
 * state. Banner lines are kept as writers that take a language, not as finished text, so a change
 * of language can write the line again. A delete runs on a worker too and reloads the list
 * whatever the answer.
 */
#include "app/handlers/receipt_handlers.hpp"

#include "app/handlers/bind_handler.hpp"
#include "app/loads/receipts_load.hpp"
#include "app/window/main_window.hpp"
#include "core/format/decimal.hpp"
#include "core/text/language.hpp"
#include "core/text/text_table.hpp"

#include <QPointer>
#include <spdlog/spdlog.h>
#include <type_traits>

namespace tellura::app {

namespace {

// The upload carries what the scan read, each value only as far as the scan holds it.
api::ReceiptUploadInput upload_input_of(api::ReceiptFile file,
                                        const Result<AiScanResult, api::ApiErrorKind>& scan)
{
    // After a failed scan only the bytes and the name are filled in, and the other fields stay as
    // default-built.
    api::ReceiptUploadInput input;
    input.file_bytes = std::move(file.bytes);
    input.file_name = std::move(file.name);
    if (scan) {
        input.description = scan->business_name;
        input.amount = scan->amount;
        input.date = scan->date;
        // An items value can be present and still be null; it is then treated like a missing one
        // and input.items is left untouched.
        if (scan->items && !scan->items->is_null())
            input.items = scan->items;
    }
    return input;
}

} // namespace

// Each kind of outcome gets its own branch at compile time, and the last one, for Uploaded, is the
// only one that reads the response.
ReceiptBanner receipt_upload_banner(const api::ReceiptScanOutcome& outcome)
{
    return std::visit(
        [](const auto& value) -> ReceiptBanner {
            using Kind = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Kind, api::ReceiptScanOutcome::Cancelled>) {
                return {};
            } else if constexpr (std::is_same_v<Kind, api::ReceiptScanOutcome::Failed>) {
                // The reason is taken once and stays the same in every language; only the sentence
                // around it is translated when the writer runs.
                return {[reason = value.error.display_text()](std::int32_t language) {
                            return fill_placeholders(tr("Upload mislukt: {}", language), {reason});
                        },
                        true};
            } else {
                // With 3 recognised lines the count goes into the text's placeholder; with 0 or
                // less the plain "saved" line is used, so the banner never reports zero lines.
                const int lines = value.response.items_count;
                if (lines <= 0)
                    return {BannerWords::runtime_text("Bonnetje opgeslagen."), false};
                return {[lines](std::int32_t language) {
                            return fill_placeholders(tr("Bonnetje opgeslagen — {} regels herkend.", language),
                                                     {integer_text(lines)});
                        },
                        false};
            }
        },
        outcome.value);
}

api::ReceiptScanOutcome upload_receipt_file(const RequestScope& scope, const std::filesystem::path& path)
{
    auto file = api::read_receipt_file(path);
    if (!file) {
        spdlog::warn("receipt upload stopped: {}", file.error().log_text());
        return {api::ReceiptScanOutcome::Failed{file.error()}};
    }
    // One client serves both the scan and the upload, so the two requests belong to the same
    // session.
    const api::SessionClient client = scope.client();
    post_status_text(scope.window, "Bonnetje scannen met AI…");
    // A failed scan is kept as a result and not returned: upload_input_of sees that it holds no
    // value and leaves the scanned fields out.
    const auto scan = api::scan_receipt(client, file->bytes, file->name);
    if (!scan)
        spdlog::info("receipt scan failed, uploading without it: {}", scan.error().log_text());
    post_status_text(scope.window, "Bonnetje opslaan…");
    // The file is moved from here, so this has to stay after the scan, which still reads its bytes
    // and name.
    auto uploaded = api::upload_receipt(client, upload_input_of(std::move(file).value(), scan));
    if (!uploaded)
        return {api::ReceiptScanOutcome::Failed{uploaded.error()}};
    return {api::ReceiptScanOutcome::Uploaded{std::move(uploaded).value()}};
}

void post_status_text(const UserBoundWindow& window, std::string key)
{
    // The key travels to the UI thread, not the text, because the current language is only looked
    // up there, in apply_receipts_message.
    window.post([key = std::move(key)](MainWindow& alive) {
        apply_receipts_message(alive, BannerWords::runtime_text(key), false);
    });
}

void on_add_receipt(const ReceiptHandlerContext& context, MainWindow& window)
{
    ReceiptsState& receipts = *window.receipts();
    // Without a picker nothing could ever end the busy state, so the add stops before the flag is
    // set.
    if (receipts.receipt_uploading() || !context.picker)
        return;
    // Set before the dialog opens, not when the upload starts, so a second click while the user is
    // still choosing a file is ignored as well.
    receipts.set_receipt_uploading(true);
    receipts.set_receipts_message(QString());

    // Taken now, not when the file has been chosen: the add belongs to the session it was asked in, and a
    // scan that outlasts it uploads nothing for the next.
    const RequestScope scope = context.load.scope(window);
    // The answer holds the load context alone, not the picker, so an open dialog keeps nothing alive.
    context.picker->pick(
        [load = context.load, scope, alive = QPointer<MainWindow>(&window)](ReceiptPick pick) {
            // A choice made after the window went or the user signed out belongs to nobody.
            if (!alive || !scope.window.is_current())
                return;
            // Cancelling goes through the common applier because the busy flag was set before the
            // dialog opened and has to be cleared here too.
            if (pick.kind == ReceiptPick::Kind::Cancelled) {
                apply_receipt_upload_result(load, *alive, {api::ReceiptScanOutcome::Cancelled{}});
                return;
            }
            // No dialog is no choice of the user's: the add failed, and says so.
            if (pick.kind == ReceiptPick::Kind::Unavailable) {
                // Wrapped as an API error so that the picker's reason takes the same way to the
                // banner as a failed upload.
                const auto error = api::ApiErrorKind::decode("no file dialog: " + pick.reason);
                apply_receipt_upload_result(load, *alive, {api::ReceiptScanOutcome::Failed{error}});
                return;
            }
            // The task gets its own copies of the load context and the scope and touches the
            // window only through a post, since widgets and their state belong to the UI thread.
            const bool accepted = load.runner->run([load, scope, path = std::move(pick.file)] {
                api::ReceiptScanOutcome outcome = upload_receipt_file(scope, path);
                scope.window.post([load, outcome = std::move(outcome)](MainWindow& window) {
                    apply_receipt_upload_result(load, window, outcome);
                });
            });
            // Only while shutting down; then nothing will clear the flag, and nothing needs to.
            if (!accepted)
                alive->receipts()->set_receipt_uploading(false);
        });
}

// The hold is never read in the task; it is captured so that it lives as long as the task's
// closure does.
void on_delete_receipt(const ReceiptHandlerContext& context, MainWindow& window, qint64 transaction_id)
{
    // The cards take no remove click until the answer is in (RowActionGate).
    context.load.run(window, [load = context.load, hold = window.row_actions()->hold(),
                              transaction_id](const RequestScope& scope) {
        // Whatever the answer, the reload shows what the service holds now.
        if (auto deleted = api::delete_receipt(scope.client(), transaction_id); !deleted)
            spdlog::info("receipt not removed: {}", deleted.error().log_text());
        // Posted after the delete call has returned; a reload started alongside it could still
        // list the receipt being removed.
        scope.window.post([load](MainWindow& window) { start_receipts_load(load, window); });
    });
}

void apply_receipts_message(MainWindow& window, BannerWords::Writer words, bool is_error)
{
    ReceiptsState& receipts = *window.receipts();
    // receipts_message_words keeps the writer and returns the line for the current language, so
    // the text shown and the writer behind it change together. Setting a line directly would leave
    // an older writer in place.
    receipts.set_receipts_message(
        receipts.receipts_message_words.write(std::move(words), current_language()));
    receipts.set_receipts_message_is_error(is_error);
}

void retranslate_receipts_message(ReceiptsState& receipts)
{
    // The line now shown is passed in for the rewrite; when nothing comes back, the banner stays
    // as it is.
    if (auto line = receipts.receipts_message_words.rewrite(receipts.receipts_message(), current_language()))
        receipts.set_receipts_message(*line);
}

void apply_receipt_upload_result(const LoadContext& context, MainWindow& window,
                                 const api::ReceiptScanOutcome& outcome)
{
    window.receipts()->set_receipt_uploading(false);
    ReceiptBanner banner = receipt_upload_banner(outcome);
    // Has to come before apply_receipts_message: the banner of a cancelled add has an empty
    // writer, so there is no line to write.
    if (std::holds_alternative<api::ReceiptScanOutcome::Cancelled>(outcome.value)) {
        window.receipts()->set_receipts_message(QString());
        return;
    }
    apply_receipts_message(window, std::move(banner.words), banner.is_error);
    // Only an upload adds something to the list; after a failure the cards stay as they are and
    // just the banner changes.
    if (std::holds_alternative<api::ReceiptScanOutcome::Uploaded>(outcome.value))
        start_receipts_load(context, window);
}

void install_add_receipt(MainWindow& window, const ReceiptHandlerContext& context)
{
    window.on_add_receipt(bind_handler(window, context, on_add_receipt));
}

void install_delete_receipt(MainWindow& window, const ReceiptHandlerContext& context)
{
    window.on_delete_receipt(bind_handler(window, context, on_delete_receipt));
}

} // namespace tellura::app
