/*
 * Describes the receipt records, namely a stored receipt, the answer to an upload and the result
 * of a scan, and maps them to JSON keys. They do not contain one another; the transaction id is
 * what links a receipt or an upload to its entry. Only that id in ReceiptItemDto is required. The
 * other fields fall back to their initialisers, or to none where they are optional.
 */
#pragma once

#include "core/json/record_schema.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tellura {

// One receipt, attached to a transaction.
struct ReceiptItemDto {
    std::int64_t transaction_id = 0;
    std::optional<std::string> description;
    double amount = 0; // unlike a transaction's amount, null fails
    std::optional<std::string> date;
    std::optional<std::string> receipt_path;
    std::optional<std::string> thumbnail_path;
    bool is_pdf = false;
    std::optional<std::string> uploaded_by_name;
    std::optional<std::string> category_name;
    std::optional<std::string> category_color;

    friend bool operator==(const ReceiptItemDto&, const ReceiptItemDto&) = default;
};

// The answer to a receipt upload.
struct UploadReceiptResponse {
    bool success = false;
    std::optional<std::string> message;
    // Optional here, though required in ReceiptItemDto: an upload answer may name no transaction,
    // and none keeps that apart from an id of 0.
    std::optional<std::int64_t> transaction_id;
    int items_count = 0;
    std::optional<std::string> extracted_text;

    friend bool operator==(const UploadReceiptResponse&, const UploadReceiptResponse&) = default;
};

// What the receipt scan read from a picture.
struct AiScanResult {
    // None means that no amount was given, which a plain double could not tell from a receipt of
    // 0.
    std::optional<double> amount;
    std::optional<std::string> date;
    std::optional<std::string> business_name;
    std::optional<nlohmann::json> items; // the receipt lines, kept as sent

    friend bool operator==(const AiScanResult&, const AiScanResult&) = default;
};

template <> struct json::Schema<ReceiptItemDto> {
    static constexpr std::string_view name = "ReceiptItemDto";
    // Covers transactionId alone, the one required field, which therefore stays first in the list.
    static constexpr std::size_t least_array_length = 1;
    // The keys are camel case except for isPDF, whose capitals do not follow from the member name
    // is_pdf.
    static constexpr auto fields = json::fields(
        field<&ReceiptItemDto::transaction_id>("transactionId", required),
        field<&ReceiptItemDto::description>("description"), field<&ReceiptItemDto::amount>("amount"),
        field<&ReceiptItemDto::date>("date"), field<&ReceiptItemDto::receipt_path>("receiptPath"),
        field<&ReceiptItemDto::thumbnail_path>("thumbnailPath"), field<&ReceiptItemDto::is_pdf>("isPDF"),
        field<&ReceiptItemDto::uploaded_by_name>("uploadedByName"),
        field<&ReceiptItemDto::category_name>("categoryName"),
        field<&ReceiptItemDto::category_color>("categoryColor"));
};

// success defaults to false, so an answer that leaves the key out does not count as a successful
// upload.
template <> struct json::Schema<UploadReceiptResponse> {
    static constexpr std::string_view name = "UploadReceiptResponse";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(
        field<&UploadReceiptResponse::success>("success"), field<&UploadReceiptResponse::message>("message"),
        field<&UploadReceiptResponse::transaction_id>("transactionId"),
        field<&UploadReceiptResponse::items_count>("itemsCount"),
        field<&UploadReceiptResponse::extracted_text>("extractedText"));
};

// Each member is optional, so an empty object decodes to a result with nothing read, without
// failing.
template <> struct json::Schema<AiScanResult> {
    static constexpr std::string_view name = "AiScanResult";
    static constexpr std::size_t least_array_length = 0;
    static constexpr auto fields = json::fields(
        field<&AiScanResult::amount>("amount"), field<&AiScanResult::date>("date"),
        field<&AiScanResult::business_name>("businessName"), field<&AiScanResult::items>("items"));
};

} // namespace tellura
