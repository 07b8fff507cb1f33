#include "ui/items/picture_item.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tellura::ui {

PictureItem::PictureItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PictureItem::setImage(const QImage& image)
{
    // Two QImages sharing data compare equal cheaply; a different picture of equal pixels is rare enough.
    if (image_.cacheKey() == image.cacheKey() && image_.isNull() == image.isNull()) {
        return;
    }
    image_ = image;
    scaled_ = QImage();
    update();
    emit imageChanged();
}

void PictureItem::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius_, radius)) {
        return;
    }
    radius_ = radius;
    update();
    emit radiusChanged();
}

void PictureItem::setCircular(bool circular)
{
    if (circular_ == circular) {
        return;
    }
    circular_ = circular;
    update();
    emit circularChanged();
}

void PictureItem::setFillMode(FillMode mode)
{
    if (fill_mode_ == mode) {
        return;
    }
    fill_mode_ = mode;
    update();
    emit fillModeChanged();
}

void PictureItem::paint(QPainter* painter)
{
    if (image_.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    const QRectF bounds = boundingRect();
    const QSizeF picture = image_.size();
    const QSizeF shown = picture.scaled(bounds.size(), fill_mode_ == Cover ? Qt::KeepAspectRatioByExpanding
                                                                           : Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);

    // Resample once to the device pixels the picture covers: a texture brush scaled by the painter would
    // sample bilinearly and alias badly when a large photo is shrunk into a small circle.
    const qreal scale = std::max<qreal>(painter->deviceTransform().m11(), 1e-3);
    const QSize device_size(std::max(1, static_cast<int>(std::lround(shown.width() * scale))),
                            std::max(1, static_cast<int>(std::lround(shown.height() * scale))));
    if (scaled_.isNull() || scaled_for_ != device_size || scaled_key_ != image_.cacheKey()) {
        scaled_ = image_.scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_for_ = device_size;
        scaled_key_ = image_.cacheKey();
    }

    QPainterPath outline;
    if (circular_) {
        const qreal diameter = std::min(width(), height());
        outline.addEllipse(QRectF((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter));
    } else {
        const qreal r = std::clamp<qreal>(radius_, 0, std::min(width(), height()) / 2);
        outline.addRoundedRect(bounds, r, r);
    }

    // Filling the outline with the picture as brush gives an anti-aliased edge, which a clip path does not.
    QBrush brush(scaled_);
    QTransform placement;
    placement.translate(target.x(), target.y());
    placement.scale(shown.width() / device_size.width(), shown.height() / device_size.height());
    brush.setTransform(placement);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    if (fill_mode_ == Contain) {
        // A picture narrower than the item must not be repeated by the tiling brush.
        QPainterPath picture_area;
        picture_area.addRect(target);
        outline = outline.intersected(picture_area);
    }
    painter->drawPath(outline);
}

} // namespace tellura::ui
