#include "ui/items/tinted_icon.hpp"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QtQml/qqmlinfo.h>

namespace tellura::ui {
namespace {

// qrc: and file: only: an icon never comes from the network.
QString local_path_of(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc")) {
        return QLatin1Char(':') + url.path();
    }
    if (url.isLocalFile()) {
        return url.toLocalFile();
    }
    return {};
}

} // namespace

TintedIcon::TintedIcon(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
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
    update();
    emit colorChanged();
}

void TintedIcon::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    reload();
}

void TintedIcon::reload()
{
    // Bindings set name and source one after the other while the component is built; load once at the end.
    if (!isComponentComplete()) {
        return;
    }
    const bool was_valid = valid();
    renderer_.reset();
    QString path;
    QString wanted;
    if (!source_.isEmpty()) {
        wanted = source_.toString();
        path = local_path_of(source_);
    } else if (!name_.isEmpty()) {
        wanted = name_;
        path = bundledIconPath(name_);
    }
    if (!path.isEmpty() && QFile::exists(path)) {
        auto renderer = std::make_unique<QSvgRenderer>(path);
        if (renderer->isValid()) {
            renderer_ = std::move(renderer);
        }
    }
    if (!wanted.isEmpty() && renderer_ == nullptr) {
        qmlWarning(this) << "no SVG icon at " << wanted;
    }
    update();
    if (was_valid != valid()) {
        emit validChanged();
    }
}

void TintedIcon::paint(QPainter* painter)
{
    if (renderer_ == nullptr || width() <= 0 || height() <= 0) {
        return;
    }
    QSizeF art = renderer_->viewBoxF().size();
    if (art.isEmpty()) {
        art = renderer_->defaultSize();
    }
    if (art.isEmpty()) {
        return;
    }
    const QSizeF fitted = art.scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    renderer_->render(painter, target);
    // The item's surface starts transparent, so SourceIn keeps the artwork's coverage and takes the tint's
    // colour everywhere it painted.
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(boundingRect(), color_);
}

} // namespace tellura::ui
