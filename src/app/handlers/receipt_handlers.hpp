#pragma once

#include "app/loads/load_context.hpp"
#include "app/receipts/receipt_file_picker.hpp"
#include "app/window/banner_words.hpp"
#include "core/api/endpoints/receipts.hpp"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tellura::app {

class ReceiptsState;

// What the receipts page's handlers share with their tasks.
struct ReceiptHandlerContext {
    LoadContext load;
    std::shared_ptr<ReceiptFilePicker> picker;
};

// The banner after an add: how its line is written and whether it reports a failure. A cancelled dialog
// clears the banner (no words).
struct ReceiptBanner {
    BannerWords::Writer words;
    bool is_error = false;
};
ReceiptBanner receipt_upload_banner(const api::ReceiptScanOutcome& outcome);

// The blocking part of an add, on a worker: read the chosen file, scan it, upload it with whatever the scan
// read, both within the scope's session (the one the add was asked in). The two status lines go to the
// scope's window as they become due. A file that cannot be read ends the add with a failure, before anything
// is sent; a failed scan is dropped and the file is uploaded alone.
api::ReceiptScanOutcome upload_receipt_file(const RequestScope& scope, const std::filesystem::path& path);

// Any thread: shows the runtime text of `key` as a status line (not an error) in the banner, written when it
// arrives in the language the window shows.
void post_status_text(const UserBoundWindow& window, std::string key);

// The handlers of add_receipt and delete_receipt. UI thread. An add while one is still under way
// (receipt_uploading) is ignored.
void on_add_receipt(const ReceiptHandlerContext& context, MainWindow& window);
void on_delete_receipt(const ReceiptHandlerContext& context, MainWindow& window, qint64 transaction_id);

// UI thread. The banner's line in the current language; a change of language writes it again
// (retranslate_receipts_message).
void apply_receipts_message(MainWindow& window, BannerWords::Writer words, bool is_error);
void retranslate_receipts_message(ReceiptsState& receipts);
// Ends the busy state, shows the outcome and reloads the list after an upload.
void apply_receipt_upload_result(const LoadContext& context, MainWindow& window,
                                 const api::ReceiptScanOutcome& outcome);

void install_add_receipt(MainWindow& window, const ReceiptHandlerContext& context);
void install_delete_receipt(MainWindow& window, const ReceiptHandlerContext& context);

} // namespace tellura::app
