#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tellura::ui {

// The look of a GradientFill: a rounded rectangle with a linear gradient at a CSS angle and an
// optional inner border.
struct GradientLook {
    qreal radius = 0;
    qreal angle = 135;
    qreal border_width = 0;
    QColor border_color = Qt::transparent;
    QColor start_color;
    QColor middle_color = Qt::transparent;
    qreal middle_position = -1; // below 0: no middle stop
    QColor end_color;
};

// The fill of GradientRect: a bitmap painted with the anti-aliasing of the raster engine and drawn as an
// image. Every scene-graph backend draws it alike, and on a GPU (or a CPU rasteriser) it needs no
// multisampled layer for its curved edges and no shader of its own: its texture goes the way of every
// other image. Repainted when its size or look changes. The exception is a plain fill (no corners, no
// border) in Qt Quick's software adaptation, which the renderer's painter fills with the gradient itself.
class GradientFill : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY lookChanged)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY lookChanged)
    Q_PROPERTY(QColor middleColor READ middleColor WRITE setMiddleColor NOTIFY lookChanged)
    Q_PROPERTY(qreal middlePosition READ middlePosition WRITE setMiddlePosition NOTIFY lookChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY lookChanged)

public:
    explicit GradientFill(QQuickItem* parent = nullptr);

    qreal radius() const { return look_.radius; }
    void setRadius(qreal radius);
    qreal angle() const { return look_.angle; }
    void setAngle(qreal angle);
    qreal borderWidth() const { return look_.border_width; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return look_.border_color; }
    void setBorderColor(const QColor& color);
    QColor startColor() const { return look_.start_color; }
    void setStartColor(const QColor& color);
    QColor middleColor() const { return look_.middle_color; }
    void setMiddleColor(const QColor& color);
    qreal middlePosition() const { return look_.middle_position; }
    void setMiddlePosition(qreal position);
    QColor endColor() const { return look_.end_color; }
    void setEndColor(const QColor& color);

signals:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    template <typename T> void change(T& field, const T& value);
    void invalidateImage();

    GradientLook look_;
    bool image_dirty_ = true;
};

} // namespace tellura::ui
