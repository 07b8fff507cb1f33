#include "ui/items/tinted_icon.hpp"

#include "ui/items/local_path.hpp"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGImageNode>
#include <QSvgRenderer>
#include <QtQml/qqmlinfo.h>
#include <cmath>
#include <memory>
#include <mutex>

namespace tellura::ui {
namespace {

// The SVGs read so far and the pictures painted from them, shared by every icon of the process. Pictures are
// asked for while the scene graph is synchronised, on the render thread where there is one.
struct PictureCache {
    std::mutex lock;
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    // Cost: bytes; an icon's picture takes a kilobyte or a few.
    QCache<QString, QImage> pictures{2 * 1024 * 1024};
};

PictureCache& picture_cache()
{
    static PictureCache cache;
    return cache;
}

// The SVG at `path`, read once; null when it is no SVG.
std::shared_ptr<QSvgRenderer> svg_at(PictureCache& cache, const QString& path)
{
    auto found = cache.renderers.find(path);
    if (found == cache.renderers.end()) {
        auto renderer = std::make_shared<QSvgRenderer>(path);
        found = cache.renderers.insert(path, renderer->isValid() ? renderer : nullptr);
    }
    return found.value();
}

} // namespace

TintedIcon::TintedIcon(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setImplicitSize(16, 16);
}

TintedIcon::~TintedIcon() = default;

QString TintedIcon::bundledIconPath(const QString& name)
{
    QString plain = name.trimmed();
    if (plain.startsWith(QLatin1String("bi bi-"))) {
        plain.remove(0, 6);
    } else if (plain.startsWith(QLatin1String("bi-"))) {
        plain.remove(0, 3);
    }
    // Names are file stems; anything else (a slash, dots) must not reach the resource lookup.
    static const QRegularExpression valid_name(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    if (!valid_name.match(plain).hasMatch()) {
        return {};
    }
    return QStringLiteral(":/qt/qml/Tellura/icons/%1.svg").arg(plain);
}

void TintedIcon::setName(const QString& name)
{
    if (name_ == name) {
        return;
    }
    name_ = name;
    reload();
    emit nameChanged();
}

void TintedIcon::setSource(const QUrl& source)
{
    if (source_ == source) {
        return;
    }
    source_ = source;
    reload();
    emit sourceChanged();
}

void TintedIcon::setColor(const QColor& color)
{
    if (color_ == color) {
        return;
    }
    color_ = color;
    picture_dirty_ = true;
    update();
    emit colorChanged();
}

void TintedIcon::componentComplete()
{
    QQuickItem::componentComplete();
    reload();
}

void TintedIcon::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) {
        picture_dirty_ = true;
        update();
    }
}

void TintedIcon::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Another window may have another pixel ratio, and textures belong to one window.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        picture_dirty_ = true;
        update();
    }
}

void TintedIcon::reload()
{
    // Bindings set name and source one after the other while the component is built; load once at the end.
    if (!isComponentComplete()) {
        return;
    }
    const bool was_valid = valid();
    QString path;
    QString wanted;
    if (!source_.isEmpty()) {
        wanted = source_.toString();
        path = local_path_of(source_);
    } else if (!name_.isEmpty()) {
        wanted = name_;
        path = bundledIconPath(name_);
    }
    path_.clear();
    if (!path.isEmpty() && QFile::exists(path)) {
        PictureCache& cache = picture_cache();
        const std::lock_guard guard(cache.lock);
        if (svg_at(cache, path) != nullptr) {
            path_ = path;
        }
    }
    if (!wanted.isEmpty() && path_.isEmpty()) {
        qmlWarning(this) << "no SVG icon at " << wanted;
    }
    picture_dirty_ = true;
    update();
    if (was_valid != valid()) {
        emit validChanged();
    }
}

QImage TintedIcon::picture(const QString& path, QSizeF size, qreal device_pixel_ratio, const QColor& color)
{
    const QSize size_px(static_cast<int>(std::ceil(size.width() * device_pixel_ratio)),
                        static_cast<int>(std::ceil(size.height() * device_pixel_ratio)));
    if (size_px.isEmpty()) {
        return {};
    }
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(device_pixel_ratio)
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'));
    PictureCache& cache = picture_cache();
    const std::lock_guard guard(cache.lock);
    if (const QImage* hit = cache.pictures.object(key)) {
        return *hit;
    }
    const std::shared_ptr<QSvgRenderer> renderer = svg_at(cache, path);
    if (renderer == nullptr) {
        return {};
    }
    QSizeF art = renderer->viewBoxF().size();
    if (art.isEmpty()) {
        art = renderer->defaultSize();
    }
    if (art.isEmpty()) {
        return {};
    }
    // Painted as a painted item paints: into a transparent bitmap of the item's device pixels, anti-aliased.
    QImage image(size_px, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(device_pixel_ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        const QSizeF fitted = art.scaled(size, Qt::KeepAspectRatio);
        const QRectF target(
            QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
        renderer->render(&painter, target);
        // The bitmap starts transparent, so SourceIn keeps the artwork's coverage and takes the tint's colour
        // everywhere it painted.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(QPointF(0, 0), size), color);
    }
    cache.pictures.insert(key, new QImage(image), static_cast<qsizetype>(image.sizeInBytes()));
    return image;
}

QSGNode* TintedIcon::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/)
{
    auto* node = static_cast<QSGImageNode*>(old_node);
    if (path_.isEmpty() || width() <= 0 || height() <= 0 || window() == nullptr) {
        delete node;
        shown_ = QImage();
        return nullptr;
    }
    if (picture_dirty_ || node == nullptr) {
        const QImage wanted = picture(path_, size(), window()->effectiveDevicePixelRatio(), color_);
        if (wanted.isNull()) {
            delete node;
            shown_ = QImage();
            return nullptr;
        }
        if (node == nullptr || wanted.cacheKey() != shown_.cacheKey()) {
            // A new node for a new picture: the node owns its texture and deletes it with itself. A small
            // picture goes into the window's texture atlas, with the other icons.
            delete node;
            node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(wanted, QQuickWindow::TextureCanUseAtlas));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
            shown_ = wanted;
        }
        picture_dirty_ = false;
    }
    node->setRect(QRectF(0, 0, width(), height()));
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(shown_.size())));
    return node;
}

} // namespace tellura::ui
