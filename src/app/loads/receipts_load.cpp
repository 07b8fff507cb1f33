/*
 * Fetches the receipt list and then its pictures on a worker, and posts both as one result, so the
 * page changes only after the last picture has been tried. A ticket taken at the start decides on
 * the UI thread whether that result may still be shown.
 */
#include "app/loads/receipts_load.hpp"

#include "app/loads/picture_decode.hpp"
#include "app/receipts/receipt_cards.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/receipts.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

ReceiptsLoadResult load_receipts(api::SessionClient client)
{
    ReceiptsLoadResult result;
    auto listed = api::list_receipts(client);
    if (!listed) {
        spdlog::info("receipts not loaded: {}", listed.error().log_text());
        return result;
    }
    result.receipts = std::move(listed).value();
    result.pictures.reserve(result.receipts.size());
    for (const ReceiptItemDto& receipt : result.receipts) {
        std::optional<QImage> picture;
        if (const auto path = receipt_picture_path(receipt)) {
            if (auto bytes = api::fetch_receipt_picture(client, *path))
                picture = decode_picture(bytes.value());
        }
        // Pushed even when empty, so that both vectors stay aligned: if the second of three
        // pictures fails, the entries are picture, nothing, picture.
        result.pictures.push_back(std::move(picture));
    }
    return result;
}

void start_receipts_load(const LoadContext& context, MainWindow& window)
{
    const LoadGeneration::Ticket ticket = window.receipts()->receipts_generation.begin();
    context.run(window, [ticket](const RequestScope& scope) {
        ReceiptsLoadResult result = load_receipts(scope.client());
        scope.window.post([ticket, result = std::move(result)](MainWindow& alive) {
            if (alive.receipts()->receipts_generation.is_current(ticket))
                apply_receipts(alive, result);
        });
    });
}

void apply_receipts(MainWindow& window, const ReceiptsLoadResult& result)
{
    // After a failed list both vectors are empty, and the groups are replaced all the same.
    window.receipts()->set_receipt_groups(receipt_groups_of(result.receipts, result.pictures));
}

} // namespace tellura::app
