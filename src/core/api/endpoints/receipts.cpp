#include "core/api/endpoints/receipts.hpp"

#include "core/api/endpoints/path_text.hpp"
#include "core/api/endpoints/receipt_picture_path.hpp"
#include "core/platform/regular_files.hpp"
#include "core/util/utf8_text.hpp"

#include <spdlog/spdlog.h>

namespace tellura::api {
namespace {

constexpr std::string_view kReceiptsFolder = "/api/receipts/";

// The form is rebuilt for each attempt from the caller's bytes: a sent form cannot be sent again. On a 401
// the refresh is asked about the token stored after the refusal, which is the one the service turned down
// unless another request renewed it in the meantime. Every attempt goes out only within the client's session,
// with a bearer read together with it: a scan that outlasts its session is not followed by an upload for the
// next one.
template <typename T, typename BuildForm>
Result<T, ApiErrorKind> send_receipt_form(SessionClient client, std::string_view path,
                                          const BuildForm& build_form)
{
    ApiClient& connection = client.connection();
    for (int attempt = 0;; ++attempt) {
        const auto session = client.tokens();
        if (!session) {
            spdlog::info("receipt form not sent: its session has ended");
            return fail(ApiErrorKind::unauthorized());
        }
        auto answer = connection.send_multipart(path, build_form(), session->access_token);
        if (!answer) {
            return fail(answer.error());
        }
        if (answer->status == 401 && attempt == 0) {
            if (!connection.refresh_tokens(connection.token_store()->access_token(), client.session())) {
                return fail(ApiErrorKind::unauthorized());
            }
            continue;
        }
        return decode_response<T>(answer.value());
    }
}

std::string file_name_text(const std::filesystem::path& path)
{
    try {
        const std::u8string name = path.filename().u8string();
        std::string text(name.begin(), name.end());
        return utf8::is_valid(text) ? text : std::string();
    } catch (...) {
        // A Windows name with a lone surrogate has no UTF-8 form.
        return std::string();
    }
}

} // namespace

Result<std::vector<ReceiptItemDto>, ApiErrorKind> list_receipts(SessionClient client)
{
    return client.get_json<std::vector<ReceiptItemDto>>("/api/receipts/list");
}

Status<ApiErrorKind> delete_receipt(SessionClient client, std::int64_t id)
{
    return client.send_status_only(HttpMethod::Delete, std::string(kReceiptsFolder) + decimal(id));
}

Result<std::string, ApiErrorKind> fetch_receipt_picture(SessionClient client, std::string_view picture_path)
{
    if (!is_safe_receipt_picture_path(picture_path)) {
        spdlog::warn("receipt picture path refused");
        return fail(ApiErrorKind::network("receipt picture path refused"));
    }
    return client.fetch_image_bytes(std::string(kReceiptsFolder) + std::string(picture_path));
}

Result<AiScanResult, ApiErrorKind> scan_receipt(SessionClient client, const std::string& file_bytes,
                                                const std::string& file_name)
{
    return send_receipt_form<AiScanResult>(client, "/api/receipts/scan-ai",
                                           [&] { return receipt_scan_form(file_bytes, file_name); });
}

Result<UploadReceiptResponse, ApiErrorKind> upload_receipt(SessionClient client,
                                                           const ReceiptUploadInput& input)
{
    return send_receipt_form<UploadReceiptResponse>(client, "/api/receipts/upload",
                                                    [&] { return receipt_upload_form(input); });
}

Result<ReceiptFile, ApiErrorKind> read_receipt_file(const std::filesystem::path& path)
{
    // Checked before anything is read: a pipe or a device picked by mistake never blocks the worker, and a
    // huge file never fills the memory.
    auto bytes = platform::read_regular_file(path, kMaxReceiptFileBytes);
    if (!bytes) {
        return fail(ApiErrorKind::decode("receipt file not read: " + bytes.error().reason));
    }
    return ReceiptFile{std::move(bytes).value(), file_name_text(path)};
}

} // namespace tellura::api
