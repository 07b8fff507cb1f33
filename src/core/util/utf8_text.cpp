#include "core/util/utf8_text.hpp"

#include <cstdint>

namespace tellura::utf8 {

DecodedChar decode_at(std::string_view bytes, std::size_t pos)
{
    const auto lead = static_cast<std::uint8_t>(bytes[pos]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return {};
    }
    if (bytes.size() - pos < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto cont = static_cast<std::uint8_t>(bytes[pos + i]);
        if ((cont & 0xC0) != 0x80) {
            return {};
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {};
    }
    return {cp, length};
}

bool is_valid(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const DecodedChar c = decode_at(bytes, pos);
        if (c.length == 0) {
            return false;
        }
        pos += c.length;
    }
    return true;
}

} // namespace tellura::utf8
