/*
 * Checks decode_picture by encoding small images in memory with Qt and handing it the file bytes.
 * It gets no file name or format, so it has to recognise PNG, JPG and BMP from the content, and it
 * returns an empty optional for whatever it refuses. The size cases depend on pixel count, since a
 * tiny file can unpack to a huge image.
 */
#include "app/loads/picture_decode.hpp"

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
    // Only PNG is compared by colour, because JPG is lossy. Pixel (6, 2) is the last one of a 7 by
    // 3 image.
    EXPECT_EQ(png->pixelColor(6, 2), QColor(0x00, 0xb2, 0xb8));
}

TEST(DecodePicture, RefusesBytesThatAreNoPictureAndPicturesTooLargeToHold)
{
    EXPECT_FALSE(decode_picture("").has_value());
    EXPECT_FALSE(decode_picture("<html>niet gevonden</html>").has_value());
    const std::string png = encode(QImage(100, 50, QImage::Format_RGB32), "PNG");
    // The PNG signature and header chunk take 33 bytes, so 40 bytes still announce 100 by 50 but
    // hold no complete pixel data.
    EXPECT_FALSE(decode_picture(png.substr(0, 40)).has_value()) << "a cut-off file";

    // A one-bit picture of 64 million pixels is 8 kB as a file; decoding it must not take 256 MB.
    QImage small(4000, 4000, QImage::Format_Mono);
    small.fill(0);
    QImage large(8000, 8000, QImage::Format_Mono);
    large.fill(0);
    const std::string large_png = encode(large, "PNG");
    // Keeps the case meaningful: with a file this small, the refusal below must come from the
    // dimensions, 8000 * 8000 * 4 bytes, and not from the file's length.
    ASSERT_LT(large_png.size(), 100'000u);
    EXPECT_TRUE(decode_picture(encode(small, "PNG")).has_value()) << "16 million pixels, 64 MB as RGBA";
    EXPECT_FALSE(decode_picture(large_png).has_value()) << "64 million pixels, 256 MB as RGBA";
}

} // namespace
} // namespace tellura::app
