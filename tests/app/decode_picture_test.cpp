#include "app/picture/decode_picture.hpp"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace tellura::app {
namespace {

std::string encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

TEST(DecodePicture, DecodesByContentIntoRgba)
{
    QImage source(7, 3, QImage::Format_RGB32);
    source.fill(QColor(0x00, 0xb2, 0xb8));
    for (const char* format : {"PNG", "JPG", "BMP"}) {
        const auto picture = decode_picture(encode(source, format));
        ASSERT_TRUE(picture.has_value()) << format;
        EXPECT_EQ(picture->size(), QSize(7, 3)) << format;
        EXPECT_EQ(picture->format(), QImage::Format_RGBA8888) << format;
    }
    const auto png = decode_picture(encode(source, "PNG"));
    EXPECT_EQ(png->pixelColor(6, 2), QColor(0x00, 0xb2, 0xb8));
}

TEST(DecodePicture, RefusesBytesThatAreNoPictureAndPicturesAboveThePixelLimit)
{
    EXPECT_FALSE(decode_picture("").has_value());
    EXPECT_FALSE(decode_picture("<html>niet gevonden</html>").has_value());
    const std::string png = encode(QImage(100, 50, QImage::Format_RGB32), "PNG");
    EXPECT_FALSE(decode_picture(png.substr(0, 40)).has_value()) << "a cut-off file";

    EXPECT_TRUE(decode_picture(png, 5000).has_value());
    EXPECT_FALSE(decode_picture(png, 4999).has_value());
}

} // namespace
} // namespace tellura::app
