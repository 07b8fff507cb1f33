#pragma once

#include "app/loads/load_context.hpp"
#include "app/receipts/receipt_file_picker.hpp"
#include "core/api/endpoints/receipts.hpp"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tellura::app {

// What the receipts page's handlers share with their tasks.
struct ReceiptHandlerContext {
    LoadContext load;
    std::shared_ptr<ReceiptFilePicker> picker;
};

// The banner after an add: its text in the given language and whether it reports a failure. A cancelled
// dialog clears the banner.
struct ReceiptBanner {
    std::string text;
    bool is_error = false;
};
ReceiptBanner receipt_upload_banner(const api::ReceiptScanOutcome& outcome, std::int32_t language);

// The blocking part of an add, on a worker: read the chosen file, scan it, upload it with whatever the scan
// read, both within the scope's session (the one the add was asked in). The two status texts go to the
// scope's window as they become due, in the scope's language. A file that cannot be read ends the add with a
// failure, before anything is sent; a failed scan is dropped and the file is uploaded alone.
api::ReceiptScanOutcome upload_receipt_file(const RequestScope& scope, const std::filesystem::path& path);

// Any thread: shows a status text (not an error) in the banner.
void post_status_text(const UserBoundWindow& window, std::string text);

// The handlers of add_receipt and delete_receipt. UI thread. An add while one is still under way
// (receipt_uploading) is ignored.
void on_add_receipt(const ReceiptHandlerContext& context, MainWindow& window);
void on_delete_receipt(const ReceiptHandlerContext& context, MainWindow& window, qint64 transaction_id);

// UI thread.
void apply_receipts_message(MainWindow& window, const QString& text, bool is_error);
// Ends the busy state, shows the outcome in the language the add was asked in (as its status lines were), and
// reloads the list after an upload.
void apply_receipt_upload_result(const LoadContext& context, MainWindow& window,
                                 const api::ReceiptScanOutcome& outcome, std::int32_t language);

void install_add_receipt(MainWindow& window, const ReceiptHandlerContext& context);
void install_delete_receipt(MainWindow& window, const ReceiptHandlerContext& context);

} // namespace tellura::app
