#include "ui/items/logo_image.hpp"

#include "ui/items/local_path.hpp"

#include <QFileInfo>
#include <QImageReader>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtQml/qqmlinfo.h>
#include <cmath>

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
    const QString path = local_path_of(source_);
    if (!path.isEmpty()) {
        // The format is named and no plugin is asked whether it knows the file better.
        QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        const QSize original = reader.size();
        // As Image decodes for a `sourceSize.height` smaller than the picture: the same scale on both axes.
        if (decoded_height_ > 0 && original.height() > decoded_height_) {
            const qreal ratio = qreal(decoded_height_) / original.height();
            reader.setScaledSize(QSize(qRound(original.width() * ratio), qRound(original.height() * ratio)));
        }
        image_ = reader.read();
    }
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
