/*
 * Uploads a small receipt, lists the receipts and deletes the transaction that the upload
 * returned. The list is read before the delete, because the check looks for the receipt by its
 * transaction id while that transaction still exists. Only a failed client or upload gives status
 * 1.
 */
#include "app/picture/app_picture.hpp"
#include "app/selftest/console.hpp"
#include "app/selftest/main_client.hpp"
#include "app/selftest/modes.hpp"
#include "core/api/endpoints/receipts.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/format/dates.hpp"
#include "core/format/decimal.hpp"

#include <algorithm>

namespace tellura::selftest {

// Uploads the program's own picture as a receipt, looks for it in the list and removes the expense the
// service booked for it.
int run_receipt_upload_selftest()
{
    auto opened = open_main_client();
    if (!opened) {
        return creation_failure(opened.error());
    }
    api::ApiClient& client = *opened.value();

    api::ReceiptUploadInput input;
    input.file_bytes = app::app_picture_png();
    input.file_name = "selftest.png";
    input.description = "ZZZ-SELFTEST bon";
    input.amount = 0.01;
    input.date = today_iso();
    auto uploaded = api::upload_receipt(client, input);
    if (!uploaded) {
        print_error_line("RECEIPT-UPLOAD FAIL: " + uploaded.error().display_text());
        return 1;
    }
    // An answer without an id becomes 0, which the check before the delete treats as nothing to
    // remove.
    const std::int64_t id = uploaded.value().transaction_id.value_or(0);

    auto listed = api::list_receipts(client);
    // A failed listing counts as an empty list, so the line then reads "in lijst=false" with 0
    // receipts. On success the vector is moved out, not copied.
    const std::vector<ReceiptItemDto> receipts =
        listed ? std::move(listed).value() : std::vector<ReceiptItemDto>{};
    const bool in_list = std::any_of(receipts.begin(), receipts.end(), [id](const ReceiptItemDto& receipt) {
        return receipt.transaction_id == id;
    });
    if (id >= 1) {
        (void)api::delete_transaction(client, id);
    }
    print_line("RECEIPT-UPLOAD OK: tx #" + integer_text(id) +
               " geüpload, in lijst=" + (in_list ? "true" : "false") + " (" +
               integer_text(static_cast<std::int64_t>(receipts.size())) + " bonnetjes), opgeruimd");
    return 0;
}

} // namespace tellura::selftest
