/*
 * Paints the window icon at 512 pixels and encodes it as PNG in memory, without a temporary file.
 */
#include "app/picture/app_picture.hpp"

#include "app/window/window_look.hpp"

#include <QBuffer>
#include <QByteArray>

namespace tellura::app {

std::string app_picture_png()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    paint_window_icon(512).save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace tellura::app
