#include "ui/items/logo_image.hpp"

#include "ui/items/local_path.hpp"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtEndian>
#include <QtQml/qqmlinfo.h>
#include <cmath>
#include <system_error>

namespace tellura::ui {
namespace {

// The image node owns its texture, so a new picture or another window replaces both.
QSGImageNode* new_node(QQuickWindow& window, const QImage& image)
{
    QSGImageNode* node = window.createImageNode();
    node->setTexture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    return node;
}

// The format is named and no plugin is asked whether it knows the file better.
void name_the_format(QImageReader& reader)
{
    reader.setFormat(QFileInfo(reader.fileName()).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

// The size a PNG's header gives, read without decoding anything and without the image readers, whose first
// use costs milliseconds; another kind of file asks its reader. Invalid when the file cannot be read.
QSize picture_size(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The signature, then the IHDR chunk: its length, its type, the width and the height (big-endian).
    const QByteArray header = file.read(24);
    if (header.size() < 24 || !header.startsWith("\x89PNG\r\n\x1a\n") || header.mid(12, 4) != "IHDR") {
        QImageReader reader(path);
        name_the_format(reader);
        return reader.size();
    }
    const auto width = qFromBigEndian<quint32>(header.constData() + 16);
    const auto height = qFromBigEndian<quint32>(header.constData() + 20);
    if (width == 0 || height == 0 || width > 0x7fff || height > 0x7fff)
        return {};
    return QSize(int(width), int(height));
}

// As Image decodes for a `sourceSize.height` smaller than the picture: the same scale on both axes;
// otherwise the picture's own size.
QSize decoded_size(QSize original, int decoded_height)
{
    if (decoded_height <= 0 || original.height() <= decoded_height)
        return original;
    const qreal ratio = qreal(decoded_height) / original.height();
    return QSize(qRound(original.width() * ratio), qRound(original.height() * ratio));
}

QImage decode(const QString& path, QSize original, QSize size)
{
    QImageReader reader(path);
    name_the_format(reader);
    if (size != original)
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace

LogoImage::LogoImage(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

LogoImage::~LogoImage() = default;

void LogoImage::setSource(const QUrl& source)
{
    if (source_ == source) {
        return;
    }
    source_ = source;
    reload();
    emit sourceChanged();
}

void LogoImage::setDecodedHeight(int height)
{
    if (decoded_height_ == height) {
        return;
    }
    decoded_height_ = height;
    reload();
    emit decodedHeightChanged();
}

void LogoImage::componentComplete()
{
    QQuickItem::componentComplete();
    reload();
}

void LogoImage::reload()
{
    if (!isComponentComplete()) {
        return;
    }
    image_ = QImage();
    decoding_ = {};
    const QString path = local_path_of(source_);
    const QSize original = path.isEmpty() ? QSize() : picture_size(path);
    if (original.isEmpty()) {
        settle();
        return;
    }
    // Decoding takes milliseconds (the first time more: the decoder's own start); they pass on a thread of
    // their own while the rest of the window is built. The size is known already, and the picture is waited
    // for when the window polishes the item, before the frame that shows it.
    const QSize size = decoded_size(original, decoded_height_);
    setImplicitSize(size.width(), size.height());
    try {
        decoding_ =
            std::async(std::launch::async, [path, original, size] { return decode(path, original, size); });
    } catch (const std::system_error&) {
        // Without a thread the picture is decoded here, as it was before there was one.
        image_ = decode(path, original, size);
        settle();
        return;
    }
    polish();
}

void LogoImage::updatePolish()
{
    if (decoding_.valid()) {
        image_ = decoding_.get();
        settle();
    }
}

void LogoImage::settle()
{
    if (!source_.isEmpty() && image_.isNull()) {
        qmlWarning(this) << "cannot read the picture " << source_.toString();
    }
    setImplicitSize(image_.width(), image_.height());
    image_changed_ = true;
    update();
}

void LogoImage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A texture belongs to one window.
    if (change == ItemSceneChange) {
        image_changed_ = true;
    }
}

void LogoImage::releaseResources()
{
    image_changed_ = true;
}

QSGNode* LogoImage::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/)
{
    auto* node = static_cast<QSGImageNode*>(old_node);
    if (image_.isNull() || width() <= 0 || height() <= 0 || window() == nullptr) {
        delete node;
        return nullptr;
    }
    if (node == nullptr || image_changed_) {
        delete node;
        node = new_node(*window(), image_);
        image_changed_ = false;
    }
    // Fitted as Image fits with PreserveAspectFit, and centred on whole pixels the way it centres (rounded
    // down).
    const qreal scale = std::min(width() / image_.width(), height() / image_.height());
    const qreal shown_width = image_.width() * scale;
    const qreal shown_height = image_.height() * scale;
    const qreal x = std::floor((width() - shown_width) / 2);
    const qreal y = std::floor((height() - shown_height) / 2);
    node->setRect(QRectF(x, y, shown_width, shown_height));
    node->setSourceRect(QRectF(QPointF(0, 0), image_.size()));
    return node;
}

} // namespace tellura::ui
