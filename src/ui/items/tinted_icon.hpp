#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QSvgRenderer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace tellura::ui {

// A single-colour vector icon: the SVG's shape painted entirely in `color`, keeping the artwork's own
// coverage (so an SVG filled black or with currentColor looks the same). The picture is fitted into the
// item with its aspect ratio kept and centred.
//
// `name` picks one of the icons bundled with the module ("receipt", or the class form "bi bi-receipt");
// `source` takes any qrc: or file: URL of an SVG and wins over `name` when both are set.
class TintedIcon : public QQuickPaintedItem {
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
    bool valid() const { return renderer_ != nullptr; }

    void paint(QPainter* painter) override;

    // The resource path of a bundled icon, or an empty string when `name` is not an icon name.
    static QString bundledIconPath(const QString& name);

signals:
    void nameChanged();
    void sourceChanged();
    void colorChanged();
    void validChanged();

protected:
    void componentComplete() override;

private:
    void reload();

    QString name_;
    QUrl source_;
    QColor color_{Qt::black};
    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace tellura::ui
