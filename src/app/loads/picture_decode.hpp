#pragma once

#include <QImage>
#include <optional>
#include <string_view>

namespace tellura::app {

// Decodes a picture from its bytes (the format told by the content) into 8-bit RGBA; none for bytes that are
// no picture or whose picture would need more memory than a screen picture may take.
std::optional<QImage> decode_picture(std::string_view bytes);

} // namespace tellura::app
