#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tellura::ui {

// A soft shadow or glow cast by a rounded rectangle of this item's size: place it with the geometry of the
// shape that casts it (for example `anchors.fill: card`) and before that shape, so the shape covers it.
// The blurred edge is drawn outside the item's bounds. Drawn in nine slices of a small cached bitmap that
// every shadow of the same radius, blur and colour shares (see shadow_slices()), so its cost does not grow
// with the item's size; plain image nodes, so every scene-graph backend draws it, the software renderer
// included, where shader effects draw nothing.
//
// `hollow`: the shape is opaque where the shadow's middle lies, so nothing of the middle is ever seen; it is
// then not drawn (the largest part of a big card's shadow: the whole card's area once more each frame). The
// rim around the shape is drawn as ever.
class ShadowRect : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY offsetXChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY offsetYChanged)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY blurChanged)
    Q_PROPERTY(bool hollow READ hollow WRITE setHollow NOTIFY hollowChanged)

public:
    explicit ShadowRect(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    qreal offsetX() const { return offset_x_; }
    void setOffsetX(qreal offset);
    qreal offsetY() const { return offset_y_; }
    void setOffsetY(qreal offset);
    qreal blur() const { return blur_; }
    void setBlur(qreal blur);
    bool hollow() const { return hollow_; }
    void setHollow(bool hollow);

signals:
    void colorChanged();
    void radiusChanged();
    void offsetXChanged();
    void offsetYChanged();
    void blurChanged();
    void hollowChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void invalidateImage();
    void prepareImage();
    bool middleHidden(QSize full, qreal dpr) const;

    QColor color_{0, 0, 0, 64};
    qreal radius_ = 0;
    qreal offset_x_ = 0;
    qreal offset_y_ = 0;
    qreal blur_ = 0;
    bool hollow_ = false;
    bool image_dirty_ = true;
    // Set once the item has been drawn: from then on its bitmap is not prepared ahead.
    bool drawn_ = false;
    // What the slices of the current bitmap need for placing them again after size or offset changes, in
    // device pixels.
    QSize image_size_;
    QSize corner_;
    int padding_ = 0;
};

} // namespace tellura::ui
