#include "app/loads/receipts_load.hpp"

#include "app/loads/picture_decode.hpp"
#include "app/receipts/receipt_cards.hpp"
#include "app/tasks/load_generation.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/receipts.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

namespace {

// The page's load generation lives with the page's state, so every road that reloads the receipts (page
// choice, upload, removal) shares it without a handle of its own.
class ReceiptsGeneration : public QObject {
public:
    using QObject::QObject;
    LoadGeneration generation;
};

LoadGeneration& receipts_generation(MainWindow& window)
{
    static const QString kName = QStringLiteral("receipts_load_generation");
    auto* holder = dynamic_cast<ReceiptsGeneration*>(
        window.receipts()->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    if (holder == nullptr) {
        holder = new ReceiptsGeneration(window.receipts());
        holder->setObjectName(kName);
    }
    return holder->generation;
}

} // namespace

ReceiptsLoadResult load_receipts(api::ApiClient& client)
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
        result.pictures.push_back(std::move(picture));
    }
    return result;
}

void start_receipts_load(const LoadContext& context, MainWindow& window)
{
    const LoadGeneration::Ticket ticket = receipts_generation(window).begin();
    context.runner->run([client = context.client, handle = context.handle(window), ticket] {
        ReceiptsLoadResult result = load_receipts(*client);
        handle.post([ticket, result = std::move(result)](MainWindow& alive) {
            if (receipts_generation(alive).is_current(ticket))
                apply_receipts(alive, result);
        });
    });
}

void apply_receipts(MainWindow& window, const ReceiptsLoadResult& result)
{
    window.receipts()->set_receipt_groups(receipt_groups_of(result.receipts, result.pictures));
}

} // namespace tellura::app
