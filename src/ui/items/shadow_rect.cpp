#include "ui/items/shadow_rect.hpp"

#include "ui/items/shadow_mask.hpp"

#include <QQuickWindow>
#include <QSGImageNode>
#include <array>
#include <cmath>

namespace tellura::ui {
namespace {

// The three cuts of one axis: the start slice as it is, one stretched pixel, the end slice as it is.
struct AxisCuts {
    std::array<int, 4> target; // edges on the shadow's full size, in device pixels
    std::array<int, 4> source; // edges on the bitmap
};

AxisCuts cut_axis(int full, int image, int corner)
{
    const int end = image - corner - 1;
    return {{0, corner, full - end, full}, {0, corner, corner + 1, image}};
}

// Nine image nodes on one texture, which this node owns.
class SlicedShadowNode : public QSGNode {
public:
    explicit SlicedShadowNode(QQuickWindow& window)
    {
        for (int i = 0; i < 9; ++i) {
            QSGImageNode* slice = window.createImageNode();
            slice->setOwnsTexture(false);
            slice->setFiltering(QSGTexture::Linear);
            appendChildNode(slice);
        }
    }
    SlicedShadowNode(const SlicedShadowNode&) = delete;
    SlicedShadowNode& operator=(const SlicedShadowNode&) = delete;
    ~SlicedShadowNode() override
    {
        // The slices go first: they point at the texture.
        while (QSGNode* slice = firstChild()) {
            removeChildNode(slice);
            delete slice;
        }
        delete texture_;
    }

    void setImage(QQuickWindow& window, const QImage& image)
    {
        if (texture_ != nullptr && image.cacheKey() == image_key_) {
            return;
        }
        QSGTexture* texture = window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
        for (QSGNode* slice = firstChild(); slice != nullptr; slice = slice->nextSibling()) {
            static_cast<QSGImageNode*>(slice)->setTexture(texture);
        }
        delete texture_;
        texture_ = texture;
        image_key_ = image.cacheKey();
    }

    // Lays the slices out for a shadow of `full` device pixels whose top-left corner is at `origin` (item
    // units); the middle slice stays empty unless `with_middle`.
    void place(QPointF origin, QSize full, QSize image, QSize corner, qreal dpr, bool with_middle)
    {
        const AxisCuts xs = cut_axis(full.width(), image.width(), corner.width());
        const AxisCuts ys = cut_axis(full.height(), image.height(), corner.height());
        auto* slice = static_cast<QSGImageNode*>(firstChild());
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                const QRectF target(xs.target[column], ys.target[row],
                                    xs.target[column + 1] - xs.target[column],
                                    ys.target[row + 1] - ys.target[row]);
                const QRectF source(xs.source[column], ys.source[row],
                                    xs.source[column + 1] - xs.source[column],
                                    ys.source[row + 1] - ys.source[row]);
                const bool middle = row == 1 && column == 1;
                slice->setRect(middle && !with_middle
                                   ? QRectF()
                                   : QRectF(origin + target.topLeft() / dpr, target.size() / dpr));
                slice->setSourceRect(source);
                slice = static_cast<QSGImageNode*>(slice->nextSibling());
            }
        }
    }

private:
    QSGTexture* texture_ = nullptr;
    qint64 image_key_ = 0;
};

} // namespace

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

void ShadowRect::setHollow(bool hollow)
{
    if (hollow_ == hollow) {
        return;
    }
    hollow_ = hollow;
    update();
    emit hollowChanged();
}

void ShadowRect::invalidateImage()
{
    image_dirty_ = true;
    update();
    prepareImage();
}

// Before the item is first drawn, its bitmap starts on its way as soon as the look is known, while the rest
// of the window is being built. Changes after that (a hover's animated blur) are painted when drawn, as ever.
void ShadowRect::prepareImage()
{
    if (drawn_ || window() == nullptr || width() <= 0 || height() <= 0 || color_.alpha() == 0) {
        return;
    }
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QSize size_px(static_cast<int>(std::ceil(width() * dpr)),
                        static_cast<int>(std::ceil(height() * dpr)));
    prepare_shadow_slices(size_px, radius_ * dpr, blur_ * dpr, color_);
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

// The middle slice is the shape's area inset by the corner slices' reach beyond the shape, moved by the
// offset; when both axes are sliced and the offset is smaller than that inset, it lies inside the shape's
// straight edges, where a hollow shadow's shape hides it.
bool ShadowRect::middleHidden(QSize full, qreal dpr) const
{
    const bool sliced = image_size_.width() < full.width() && image_size_.height() < full.height();
    return hollow_ && sliced && corner_.width() - padding_ > std::abs(offset_x_) * dpr &&
           corner_.height() - padding_ > std::abs(offset_y_) * dpr;
}

QSGNode* ShadowRect::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/)
{
    auto* node = static_cast<SlicedShadowNode*>(old_node);
    if (width() <= 0 || height() <= 0 || color_.alpha() == 0 || window() == nullptr) {
        delete node;
        image_dirty_ = true;
        return nullptr;
    }
    drawn_ = true;
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QSize size_px(static_cast<int>(std::ceil(width() * dpr)),
                        static_cast<int>(std::ceil(height() * dpr)));
    if (node == nullptr || image_dirty_) {
        const ShadowSlices slices = shadow_slices(size_px, radius_ * dpr, blur_ * dpr, color_);
        if (slices.image.isNull()) {
            delete node;
            return nullptr;
        }
        if (node == nullptr) {
            node = new SlicedShadowNode(*window());
        }
        // A size change of a large shape keeps the same shared bitmap, and so the texture.
        node->setImage(*window(), slices.image);
        image_size_ = slices.image.size();
        corner_ = slices.corner;
        padding_ = shadow_padding(blur_ * dpr);
        image_dirty_ = false;
    }
    const QSize full = size_px + QSize(2 * padding_, 2 * padding_);
    node->place(QPointF(offset_x_, offset_y_) - QPointF(padding_, padding_) / dpr, full, image_size_, corner_,
                dpr, !middleHidden(full, dpr));
    return node;
}

} // namespace tellura::ui
