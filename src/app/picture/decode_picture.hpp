#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tellura::app {

// Pictures come from the service (avatars, receipts), so a small file must not be able to claim a size that
// exhausts memory once decoded: 50 million pixels (200 MB as RGBA) is far above any phone camera's receipt.
inline constexpr std::int64_t kMaxPicturePixels = 50'000'000;

// The picture in `bytes` as 8-bit RGBA, its format told from the content. None when the bytes do not decode,
// or when the picture has more than `max_pixels` pixels (refused before its pixels are decoded when the
// format tells its size up front).
std::optional<QImage> decode_picture(std::string_view bytes, std::int64_t max_pixels = kMaxPicturePixels);

} // namespace tellura::app
