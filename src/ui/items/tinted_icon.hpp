#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tellura::ui {

// A single-colour vector icon: the SVG's shape painted entirely in `color`, keeping the artwork's own
// coverage (so an SVG filled black or with currentColor looks the same). The picture is fitted into the
// item with its aspect ratio kept and centred.
//
// `name` picks one of the icons bundled with the module ("receipt", or the class form "bi bi-receipt");
// `source` takes any qrc: or file: URL of an SVG and wins over `name` when both are set.
//
// Each SVG is read once per process, and each picture (file, size in device pixels, colour) painted once and
// shared by every icon that shows it; the picture goes to the scene graph as a plain image, so on a GPU (or a
// CPU rasteriser) the icons of a window share the texture atlas and are drawn together, not one by one.
class TintedIcon : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit TintedIcon(QQuickItem* parent = nullptr);
    ~TintedIcon() override;

    QString name() const { return name_; }
    void setName(const QString& name);
    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    // True while an SVG is loaded and will be drawn.
    bool valid() const { return !path_.isEmpty(); }

    // The picture of the SVG at `path` fitted (aspect ratio kept, centred) into `size` logical pixels at
    // `device_pixel_ratio`, every painted pixel in `color` with the artwork's coverage; shared and cached.
    // Null when the file is no SVG.
    static QImage picture(const QString& path, QSizeF size, qreal device_pixel_ratio, const QColor& color);

    // The resource path of a bundled icon, or an empty string when `name` is not an icon name.
    static QString bundledIconPath(const QString& name);

signals:
    void nameChanged();
    void sourceChanged();
    void colorChanged();
    void validChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void reload();

    QString name_;
    QUrl source_;
    QColor color_{Qt::black};
    // The SVG file shown; empty when there is none.
    QString path_;
    // The picture the node shows, and whether it must be looked up again.
    QImage shown_;
    bool picture_dirty_ = true;
};

} // namespace tellura::ui
