/*
 * Picks a content type by testing a lowercased copy of the name against known endings, so
 * "Scan.PDF" gives "application/pdf".
 */
#include "core/api/mime_type.hpp"

#include <string>

namespace tellura::api {

std::string_view mime_for_extension(std::string_view file_name)
{
    std::string lower(file_name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    const std::string_view name(lower);
    if (name.ends_with(".png")) {
        // The returned views point at string literals, so they outlive `lower`.
        return "image/png";
    }
    if (name.ends_with(".webp")) {
        return "image/webp";
    }
    if (name.ends_with(".pdf")) {
        return "application/pdf";
    }
    return "image/jpeg";
}

} // namespace tellura::api
