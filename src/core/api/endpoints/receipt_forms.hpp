#pragma once

#include "core/net/http_types.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tellura::api {

// What a receipt upload sends: the file, and what a scan read from it as far as it read anything.
struct ReceiptUploadInput {
    std::string file_bytes;
    std::string file_name; // may be empty
    std::optional<std::string> description;
    std::optional<double> amount;
    std::optional<std::string> date;
    std::optional<nlohmann::json> items;
};

// The forms borrow the file's bytes rather than copying them: they must outlive the request the form is sent
// with.
// The scan form: one file part "image".
std::vector<net::MultipartPart> receipt_scan_form(const std::string& file_bytes,
                                                  const std::string& file_name);

// The upload form: the file part "receipt", then "description", "amount", "date" and "items", each only
// when it has something to say (an empty description or date is left out, as is a non-finite amount).
std::vector<net::MultipartPart> receipt_upload_form(const ReceiptUploadInput& input);

// An amount as the upload's text part: two decimals, a decimal point, no grouping ("12.50", "-3.00").
// Absent for infinity and NaN, which no form field can carry.
std::optional<std::string> two_decimal_amount(double amount);

} // namespace tellura::api
