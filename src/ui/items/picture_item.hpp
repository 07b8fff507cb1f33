#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tellura::ui {

// Shows a QImage (an avatar, a receipt thumbnail) scaled to cover or fit the item, clipped to a rounded
// rectangle of `radius` or, with `circular`, to the largest circle centred in the item. The clip edge is
// anti-aliased; a null image draws nothing.
class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool circular READ circular WRITE setCircular NOTIFY circularChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)

public:
    enum FillMode {
        // Fills the whole item; the overflowing part of the picture is cut off evenly on both sides.
        Cover,
        // Shows the whole picture, centred, leaving the rest transparent.
        Contain,
    };
    Q_ENUM(FillMode)

    explicit PictureItem(QQuickItem* parent = nullptr);

    QImage image() const { return image_; }
    void setImage(const QImage& image);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    bool circular() const { return circular_; }
    void setCircular(bool circular);
    FillMode fillMode() const { return fill_mode_; }
    void setFillMode(FillMode mode);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void radiusChanged();
    void circularChanged();
    void fillModeChanged();

private:
    QImage image_;
    qreal radius_ = 0;
    bool circular_ = false;
    FillMode fill_mode_ = Cover;
    // The picture resampled for the last painted size, so repaints without a change skip the scaling.
    QImage scaled_;
    QSize scaled_for_;
    qint64 scaled_key_ = 0;
};

} // namespace tellura::ui
