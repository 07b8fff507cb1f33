#include "app/window/window_look.hpp"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace tellura::app {

namespace {

// The icon's picture into the square `size` × `size` at the painter's origin.
void paint_icon_figure(QPainter& painter, int size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 512 grid and scaled, so every size shows the same picture.
    painter.scale(size / 512.0, size / 512.0);

    const QColor teal(0x00, 0xb0, 0xb8);
    const QColor coin_red(0xff, 0x57, 0x57);

    painter.setPen(Qt::NoPen);
    painter.setBrush(teal);
    painter.drawRoundedRect(QRectF(0, 0, 512, 512), 96, 96);

    // The figure: feet first, so that the body overlaps them.
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(178, 404, 64, 40), 20, 20);
    painter.drawRoundedRect(QRectF(270, 404, 64, 40), 20, 20);
    painter.drawEllipse(QPointF(256, 300), 118, 118);

    painter.setBrush(teal);
    painter.drawEllipse(QPointF(214, 278), 14, 14);
    painter.drawEllipse(QPointF(298, 278), 14, 14);
    QPen smile(teal, 14, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(smile);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(201, 262, 110, 90), -20 * 16, -140 * 16);

    // The coin with its euro sign.
    painter.setPen(Qt::NoPen);
    painter.setBrush(coin_red);
    painter.drawEllipse(QPointF(256, 104), 66, 66);
    QPen euro(Qt::white, 12, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(euro);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(226, 70, 68, 68), 50 * 16, 260 * 16);
    painter.drawLine(QPointF(212, 96), QPointF(262, 96));
    painter.drawLine(QPointF(212, 114), QPointF(258, 114));
    painter.restore();
}

// The window icon painted at the size the window system asks for, when it asks: no bitmap is painted at
// start-up for sizes nobody shows, nor kept.
class PaintedIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const int size = std::min(rect.width(), rect.height());
        painter->save();
        painter->translate(rect.x() + (rect.width() - size) / 2, rect.y() + (rect.height() - size) / 2);
        paint_icon_figure(*painter, size);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        return QPixmap::fromImage(paint_window_icon(std::min(size.width(), size.height())));
    }

    QIconEngine* clone() const override { return new PaintedIconEngine; }
    QString key() const override { return QStringLiteral("tellura-window-icon"); }
    bool isNull() override { return false; }
};

} // namespace

QImage paint_window_icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint_icon_figure(painter, size);
    painter.end();
    return image;
}

void apply_window_look()
{
    QGuiApplication::setWindowIcon(QIcon(new PaintedIconEngine));
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Inter"));
    QGuiApplication::setFont(font);
}

} // namespace tellura::app
