#pragma once

#include <string>

namespace tellura::api {

// The status written in decimal ("404").
std::string status_number(int status);

// The fallback message of a refused call: "HTTP " and the status ("HTTP 404").
std::string http_status_message(int status);

} // namespace tellura::api
