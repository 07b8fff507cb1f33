#include "app/loads/picture_decode.hpp"
#include "app/selftest/console.hpp"
#include "app/selftest/main_client.hpp"
#include "app/selftest/modes.hpp"
#include "core/api/endpoints/receipts.hpp"
#include "core/format/decimal.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace tellura::selftest {
namespace {

constexpr std::size_t kReceiptsTried = 3;

std::string decoded_size(const std::string& bytes)
{
    const auto picture = app::decode_picture(bytes);
    if (!picture) {
        return "FAIL";
    }
    return integer_text(picture->width()) + "x" + integer_text(picture->height());
}

} // namespace

// The road of a receipt card's picture: the list, the download of the first three pictures and their
// decoding. Every failure is reported in the lines; the status is always 0.
int run_thumb_selftest()
{
    auto opened = open_main_client();
    if (!opened) {
        return creation_failure(opened.error());
    }
    api::ApiClient& client = *opened.value();
    auto listed = api::list_receipts(client);
    const std::vector<ReceiptItemDto> receipts =
        listed ? std::move(listed).value() : std::vector<ReceiptItemDto>{};

    std::vector<std::string> report{integer_text(static_cast<std::int64_t>(receipts.size())) + " bonnetjes"};
    for (std::size_t i = 0; i < std::min(receipts.size(), kReceiptsTried); ++i) {
        const ReceiptItemDto& receipt = receipts[i];
        // An empty thumbnail path is still the path chosen: the receipt path is then not tried.
        const std::optional<std::string>& path =
            receipt.thumbnail_path ? receipt.thumbnail_path : receipt.receipt_path;
        const std::string label = receipt.description.value_or("");
        if (!path || path->empty()) {
            report.push_back("  '" + label + "' geen thumbnail/receipt-path");
            continue;
        }
        auto bytes = api::fetch_receipt_picture(client, *path);
        if (!bytes) {
            report.push_back("  fetch FAIL " + *path + ": " + bytes.error().display_text());
            continue;
        }
        report.push_back("  '" + label + "' path=" + *path +
                         " bytes=" + integer_text(static_cast<std::int64_t>(bytes.value().size())) +
                         " decoded=" + decoded_size(bytes.value()));
    }

    print_line("SELFTEST-THUMB:");
    for (const std::string& line : report) {
        print_line(line);
    }
    return 0;
}

} // namespace tellura::selftest
