#include "ui/items/gradient_fill.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>

namespace tellura::ui {
namespace {

QPainterPath rounded_path(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    const qreal k = std::clamp<qreal>(radius, 0, std::min(rect.width(), rect.height()) / 2);
    if (k > 0) {
        path.addRoundedRect(rect, k, k);
    } else {
        path.addRect(rect);
    }
    return path;
}

// Device pixels per bitmap pixel of a fill without an outline to anti-alias: a linear gradient is linear in
// the position, so the texture filter stretches a coarse bitmap of it back without a visible difference,
// and a window-sized background does not cost a window-sized bitmap.
constexpr int plain_fill_step = 4;

bool is_plain(const GradientLook& look)
{
    return look.radius <= 0 && (look.border_width <= 0 || look.border_color.alpha() == 0);
}

// The gradient line of CSS over a box of `size`: through the centre along the angle, just long enough that
// the corners the line points away from and towards get the first and the last stop.
QLinearGradient css_gradient(QSizeF size, const GradientLook& look)
{
    const qreal radians = look.angle * M_PI / 180.0;
    const qreal dx = std::sin(radians);
    const qreal dy = -std::cos(radians);
    const qreal half_length = (std::abs(size.width() * dx) + std::abs(size.height() * dy)) / 2;
    const QPointF centre(size.width() / 2, size.height() / 2);
    QLinearGradient gradient(centre - QPointF(dx, dy) * half_length, centre + QPointF(dx, dy) * half_length);
    gradient.setColorAt(0, look.start_color);
    if (look.middle_position >= 0) {
        gradient.setColorAt(std::min<qreal>(look.middle_position, 1), look.middle_color);
    }
    gradient.setColorAt(1, look.end_color);
    return gradient;
}

// The look painted anti-aliased into a bitmap that covers `size` (item units): in whole device pixels, or for
// a plain fill (see is_plain) in blocks of plain_fill_step of them.
QImage paint_gradient_rect(QSizeF size, qreal dpr, const GradientLook& look)
{
    const qreal step = is_plain(look) ? plain_fill_step : 1;
    const QSize size_px(static_cast<int>(std::ceil(size.width() * dpr / step)),
                        static_cast<int>(std::ceil(size.height() * dpr / step)));
    if (size_px.isEmpty() || !(dpr > 0)) {
        return {};
    }
    QImage image(size_px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const qreal width = size.width();
    const qreal height = size.height();
    const QLinearGradient gradient = css_gradient(size, look);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (step > 1) {
        // The item's whole size onto the whole coarse bitmap, which is stretched back onto the item.
        painter.scale(size_px.width() / width, size_px.height() / height);
    } else {
        painter.scale(dpr, dpr);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    const qreal radius = std::clamp<qreal>(look.radius, 0, std::min(width, height) / 2);
    painter.drawPath(rounded_path(QRectF(0, 0, width, height), radius));
    if (look.border_width > 0 && look.border_color.alpha() > 0) {
        // Centred on an outline inset by half its width, the stroke lies inside the shape like a border.
        const qreal inset = look.border_width / 2;
        const QRectF inner(inset, inset, width - 2 * inset, height - 2 * inset);
        if (inner.width() > 0 && inner.height() > 0) {
            painter.setPen(QPen(look.border_color, look.border_width));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(rounded_path(inner, radius - inset));
        }
    }
    return image;
}

// A plain fill in Qt Quick's software adaptation: the gradient painted straight into the window by the
// renderer's painter, wherever the window is repainted. A coarse bitmap stretched back onto a window-sized
// item costs the raster engine a filtered transform of every pixel, several times what the gradient itself
// costs, and that on the first frame of every screen with such a background.
class PaintedGradientNode : public QSGRenderNode {
public:
    PaintedGradientNode(QQuickWindow* window, QSizeF size, const GradientLook& look)
        : window_(window)
        , size_(size)
        , gradient_(css_gradient(size, look))
        , opaque_(look.start_color.alpha() == 255 && look.end_color.alpha() == 255 &&
                  (look.middle_position < 0 || look.middle_color.alpha() == 255))
    {
    }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
        if (painter == nullptr) {
            return;
        }
        // The clip (the part of the window being repainted) is in window coordinates: set before the
        // item's transform.
        const QRegion* clip = state->clipRegion();
        if (clip != nullptr && !clip->isEmpty()) {
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        }
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->fillRect(rect(), gradient_);
    }

    RenderingFlags flags() const override
    {
        return opaque_ ? RenderingFlags(BoundedRectRendering | OpaqueRendering) : BoundedRectRendering;
    }

    QRectF rect() const override { return QRectF(QPointF(0, 0), size_); }

private:
    QQuickWindow* window_;
    QSizeF size_;
    QLinearGradient gradient_;
    bool opaque_;
};

} // namespace

GradientFill::GradientFill(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

template <typename T> void GradientFill::change(T& field, const T& value)
{
    if (field == value) {
        return;
    }
    field = value;
    invalidateImage();
    emit lookChanged();
}

void GradientFill::setRadius(qreal radius)
{
    change(look_.radius, radius);
}

void GradientFill::setAngle(qreal angle)
{
    change(look_.angle, angle);
}

void GradientFill::setBorderWidth(qreal width)
{
    change(look_.border_width, width);
}

void GradientFill::setBorderColor(const QColor& color)
{
    change(look_.border_color, color);
}

void GradientFill::setStartColor(const QColor& color)
{
    change(look_.start_color, color);
}

void GradientFill::setMiddleColor(const QColor& color)
{
    change(look_.middle_color, color);
}

void GradientFill::setMiddlePosition(qreal position)
{
    change(look_.middle_position, position);
}

void GradientFill::setEndColor(const QColor& color)
{
    change(look_.end_color, color);
}

void GradientFill::invalidateImage()
{
    image_dirty_ = true;
    update();
}

void GradientFill::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) {
        invalidateImage();
    }
}

void GradientFill::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A new window may have another pixel ratio, and textures belong to one window.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        invalidateImage();
    }
}

QSGNode* GradientFill::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/)
{
    if (width() <= 0 || height() <= 0 || window() == nullptr) {
        delete old_node;
        image_dirty_ = true;
        return nullptr;
    }
    if (is_plain(look_) && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        if (old_node == nullptr || image_dirty_) {
            delete old_node;
            old_node = new PaintedGradientNode(window(), size(), look_);
            image_dirty_ = false;
        }
        return old_node;
    }
    auto* node = static_cast<QSGImageNode*>(old_node);
    if (node == nullptr || image_dirty_) {
        // A fresh node per image: the node owns its texture and frees it with itself.
        delete node;
        node = nullptr;
        const QImage image = paint_gradient_rect(size(), window()->effectiveDevicePixelRatio(), look_);
        if (image.isNull()) {
            return nullptr;
        }
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        QSGTexture* texture = window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
        node->setTexture(texture);
        node->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
        image_dirty_ = false;
    }
    // The bitmap covers whole device pixels; map it back onto item units. A coarse one covers the item.
    const QSizeF covered =
        is_plain(look_) ? size()
                        : QSizeF(node->texture()->textureSize()) / window()->effectiveDevicePixelRatio();
    node->setRect(QRectF(QPointF(0, 0), covered));
    return node;
}

} // namespace tellura::ui
