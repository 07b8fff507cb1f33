#include "ui/items/shadow_rect.hpp"

#include "ui/items/shadow_mask.hpp"

#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace tellura::ui {

ShadowRect::ShadowRect(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void ShadowRect::setColor(const QColor& color)
{
    if (color_ == color) {
        return;
    }
    color_ = color;
    invalidateImage();
    emit colorChanged();
}

void ShadowRect::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius_, radius)) {
        return;
    }
    radius_ = radius;
    invalidateImage();
    emit radiusChanged();
}

void ShadowRect::setOffsetX(qreal offset)
{
    if (qFuzzyCompare(offset_x_, offset)) {
        return;
    }
    offset_x_ = offset;
    update();
    emit offsetXChanged();
}

void ShadowRect::setOffsetY(qreal offset)
{
    if (qFuzzyCompare(offset_y_, offset)) {
        return;
    }
    offset_y_ = offset;
    update();
    emit offsetYChanged();
}

void ShadowRect::setBlur(qreal blur)
{
    if (!(blur >= 0)) {
        blur = 0;
    }
    if (qFuzzyCompare(blur_, blur)) {
        return;
    }
    blur_ = blur;
    invalidateImage();
    emit blurChanged();
}

void ShadowRect::invalidateImage()
{
    image_dirty_ = true;
    update();
}

void ShadowRect::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) {
        invalidateImage();
    }
}

void ShadowRect::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A new window may have another pixel ratio, and textures belong to one window.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        invalidateImage();
    }
}

QSGNode* ShadowRect::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/)
{
    auto* node = static_cast<QSGImageNode*>(old_node);
    if (width() <= 0 || height() <= 0 || color_.alpha() == 0 || window() == nullptr) {
        delete node;
        image_dirty_ = true;
        return nullptr;
    }
    if (node == nullptr || image_dirty_) {
        // A fresh node per image: the node owns its texture and frees it with itself.
        delete node;
        node = nullptr;
        const qreal dpr = window()->effectiveDevicePixelRatio();
        const QSize size_px(static_cast<int>(std::ceil(width() * dpr)),
                            static_cast<int>(std::ceil(height() * dpr)));
        const QImage image =
            colorize_mask(blurred_rounded_rect_mask(size_px, radius_ * dpr, blur_ * dpr), color_);
        if (image.isNull()) {
            return nullptr;
        }
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        QSGTexture* texture = window()->createTextureFromImage(image);
        node->setTexture(texture);
        node->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
        padding_ = shadow_padding(blur_ * dpr) / dpr;
        image_dirty_ = false;
    }
    // The image holds the whole device-pixel grid of the shape; map it back onto item units.
    const QSizeF image_size = node->texture()->textureSize() / window()->effectiveDevicePixelRatio();
    node->setRect(QRectF(QPointF(offset_x_ - padding_, offset_y_ - padding_), image_size));
    return node;
}

} // namespace tellura::ui
