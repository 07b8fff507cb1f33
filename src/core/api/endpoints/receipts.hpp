#pragma once

#include "core/api/endpoints/receipt_forms.hpp"
#include "core/api/session_client.hpp"
#include "core/records/receipts.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tellura::api {

// The user's receipts, in the service's order.
Result<std::vector<ReceiptItemDto>, ApiErrorKind> list_receipts(SessionClient client);
// The id is the id of the transaction that carries the receipt. A refusal of any status is Server with
// "HTTP {status}".
Status<ApiErrorKind> delete_receipt(SessionClient client, std::int64_t id);
// The bytes of a receipt's picture or thumbnail, from its path under "/api/receipts/". A path that could
// leave that folder or change the request (see is_safe_receipt_picture_path) is refused without a request,
// as Network (the request could not be built). Not retried on 401.
Result<std::string, ApiErrorKind> fetch_receipt_picture(SessionClient client, std::string_view picture_path);

// What the service reads from a receipt picture or PDF. The scan and the upload act within the client's
// session (for a scan and its upload, the session the file was chosen in); once that has ended they send
// nothing more and fail as Unauthorized.
Result<AiScanResult, ApiErrorKind> scan_receipt(SessionClient client, const std::string& file_bytes,
                                                const std::string& file_name);
// Stores a receipt file with whatever the scan found; the service books it as an expense.
Result<UploadReceiptResponse, ApiErrorKind> upload_receipt(SessionClient client,
                                                           const ReceiptUploadInput& input);

// The largest receipt file that is read and sent: well above any phone photo or scanned PDF, and small
// enough to hold in memory once.
inline constexpr std::uintmax_t kMaxReceiptFileBytes = std::uintmax_t{100} << 20;

// A chosen receipt file, read whole.
struct ReceiptFile {
    std::string bytes;
    std::string name; // the path's last component as UTF-8; empty when there is none or it is not text
};

// A file that cannot be read, is not a regular file or is larger than kMaxReceiptFileBytes is a failure value
// (Decode, shown as "Er ging iets mis. Probeer het opnieuw."), so the upload that waits for it still ends
// with an outcome. Nothing is read before the file has passed those checks.
Result<ReceiptFile, ApiErrorKind> read_receipt_file(const std::filesystem::path& path);

// The one result that the receipt scan task hands to the UI thread.
struct ReceiptScanOutcome {
    struct Cancelled {};
    struct Uploaded {
        UploadReceiptResponse response;
    };
    struct Failed {
        ApiErrorKind error;
    };
    std::variant<Cancelled, Uploaded, Failed> value;
};

} // namespace tellura::api
