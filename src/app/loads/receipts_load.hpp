#pragma once

#include "app/loads/load_context.hpp"
#include "core/records/receipts.hpp"

#include <QImage>
#include <optional>
#include <vector>

namespace tellura::app {

// What one receipts load brings back: the list and, position by position, the decoded pictures.
struct ReceiptsLoadResult {
    std::vector<ReceiptItemDto> receipts;
    std::vector<std::optional<QImage>> pictures;
};

// The blocking part of a load, on a worker: the list (a failure counts as no receipts), then each picture
// one after the other, all within the client's session. A picture that cannot be fetched or decoded is simply
// absent.
ReceiptsLoadResult load_receipts(api::SessionClient client);

// Loads the receipts page's groups. No busy flag, no message. When loads overlap, the one started last
// decides what the page shows. UI thread; the requests run on a worker.
void start_receipts_load(const LoadContext& context, MainWindow& window);

// UI thread: replaces the groups in one assignment.
void apply_receipts(MainWindow& window, const ReceiptsLoadResult& result);

} // namespace tellura::app
