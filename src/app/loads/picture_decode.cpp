#include "app/loads/picture_decode.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <mutex>

namespace tellura::app {

namespace {

// Megabytes one decoded picture may take; a 4000 × 4000 photo needs 61.
constexpr int kAllocationLimitMb = 128;

} // namespace

std::optional<QImage> decode_picture(std::string_view bytes)
{
    if (bytes.empty())
        return std::nullopt;
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The limit is process-wide in Qt; set it once rather than from every worker that decodes.
    static std::once_flag limit_set;
    std::call_once(limit_set, [] { QImageReader::setAllocationLimit(kAllocationLimitMb); });
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (image.format() != QImage::Format_RGBA8888)
        image = image.convertToFormat(QImage::Format_RGBA8888);
    // Detached from the caller's bytes.
    image.detach();
    return image;
}

} // namespace tellura::app
