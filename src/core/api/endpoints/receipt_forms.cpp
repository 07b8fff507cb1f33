#include "core/api/endpoints/receipt_forms.hpp"

#include "core/api/mime_type.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace tellura::api {
namespace {

// The part borrows the file's bytes, which outlive the request the form is sent with.
net::MultipartPart file_part(std::string name, const std::string& file_bytes, const std::string& file_name)
{
    // The file name goes to libcurl as given; libcurl escapes quotes and line breaks in the part header.
    net::MultipartPart part{std::move(name), std::string(), file_name,
                            std::string(mime_for_extension(file_name))};
    part.borrowed_data = file_bytes;
    return part;
}

net::MultipartPart text_part(std::string name, std::string value)
{
    return net::MultipartPart{std::move(name), std::move(value), std::nullopt, std::string()};
}

} // namespace

std::optional<std::string> two_decimal_amount(double amount)
{
    if (!std::isfinite(amount)) {
        return std::nullopt;
    }
    // Fixed notation of the largest double has 309 digits before the point.
    std::array<char, 400> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount, std::chars_format::fixed, 2);
    if (ec != std::errc{}) {
        return std::nullopt;
    }
    std::string text(buffer.data(), end);
    if (text == "-0.00") {
        text = "0.00"; // a tiny negative rounds to zero, which has no sign
    }
    return text;
}

std::vector<net::MultipartPart> receipt_scan_form(const std::string& file_bytes, const std::string& file_name)
{
    std::vector<net::MultipartPart> parts;
    parts.push_back(file_part("image", file_bytes, file_name));
    return parts;
}

std::vector<net::MultipartPart> receipt_upload_form(const ReceiptUploadInput& input)
{
    std::vector<net::MultipartPart> parts;
    parts.push_back(file_part("receipt", input.file_bytes, input.file_name));
    if (input.description && !input.description->empty()) {
        parts.push_back(text_part("description", *input.description));
    }
    if (input.amount) {
        if (auto amount = two_decimal_amount(*input.amount)) {
            parts.push_back(text_part("amount", std::move(*amount)));
        }
    }
    if (input.date && !input.date->empty()) {
        parts.push_back(text_part("date", *input.date));
    }
    if (input.items && !input.items->is_null()) {
        // Compact, and never throwing: text that is not UTF-8 is replaced rather than failing the upload.
        parts.push_back(
            text_part("items", input.items->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    }
    return parts;
}

} // namespace tellura::api
