/*
 * Decodes picture bytes under a pixel limit that is checked twice: on the size the file announces,
 * before decoding, and on the decoded image. Each failure, from empty input to a failed
 * conversion, gives no picture.
 */
#include "app/picture/decode_picture.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <limits>

namespace tellura::app {
namespace {

bool too_many_pixels(QSize size, std::int64_t max_pixels)
{
    // Both sides are widened before multiplying: 50,000 × 50,000 is 2,500,000,000, too much for a
    // 32-bit int.
    return static_cast<std::int64_t>(size.width()) * static_cast<std::int64_t>(size.height()) > max_pixels;
}

} // namespace

std::optional<QImage> decode_picture(std::string_view bytes, std::int64_t max_pixels)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<qsizetype>::max())) {
        return std::nullopt;
    }
    // The reader only reads from the buffer, so it can look at the caller's bytes without a copy.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    if (const QSize announced = reader.size();
        announced.isValid() && too_many_pixels(announced, max_pixels)) {
        return std::nullopt;
    }
    QImage image;
    // Checked again on the real image, since a format that announces no valid size passes the
    // first check.
    if (!reader.read(&image) || image.isNull() || too_many_pixels(image.size(), max_pixels)) {
        return std::nullopt;
    }
    if (image.format() != QImage::Format_RGBA8888) {
        image.convertTo(QImage::Format_RGBA8888);
        // The conversion may need new memory and leaves a null image when it gets none.
        if (image.isNull()) {
            return std::nullopt;
        }
    }
    return image;
}

} // namespace tellura::app
