#include "ui/items/visible_span.hpp"

#include <QQuickWindow>
#include <algorithm>

namespace tellura::ui {

VisibleSpan::VisibleSpan(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void VisibleSpan::componentComplete()
{
    QQuickItem::componentComplete();
    watchAncestors();
}

void VisibleSpan::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    scheduleUpdate();
}

void VisibleSpan::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemSceneChange)
        watchAncestors();
}

// Where this item is on screen depends on the position, size and clip of every ancestor; any of them may
// move it (a viewport scrolling, a layout placing the page) or reparent it.
void VisibleSpan::watchAncestors()
{
    for (const QMetaObject::Connection& watch : std::as_const(watches_))
        disconnect(watch);
    watches_.clear();
    if (isComponentComplete()) {
        for (QQuickItem* ancestor = parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem()) {
            watches_.append(connect(ancestor, &QQuickItem::xChanged, this, &VisibleSpan::scheduleUpdate));
            watches_.append(connect(ancestor, &QQuickItem::yChanged, this, &VisibleSpan::scheduleUpdate));
            watches_.append(connect(ancestor, &QQuickItem::widthChanged, this, &VisibleSpan::scheduleUpdate));
            watches_.append(
                connect(ancestor, &QQuickItem::heightChanged, this, &VisibleSpan::scheduleUpdate));
            watches_.append(connect(ancestor, &QQuickItem::clipChanged, this, &VisibleSpan::scheduleUpdate));
            watches_.append(
                connect(ancestor, &QQuickItem::parentChanged, this, &VisibleSpan::watchAncestors));
        }
    }
    scheduleUpdate();
}

// The span is worked out when the window polishes its items before a frame: once per frame however many
// ancestors moved, and never in the middle of the window handing itself down the item tree (the rows that
// follow the span add and remove items).
void VisibleSpan::scheduleUpdate()
{
    if (isComponentComplete() && window() != nullptr)
        polish();
}

void VisibleSpan::updatePolish()
{
    qreal top = 0;
    qreal bottom = 0;
    qreal viewport = 0;
    QQuickWindow* shown_in = window();
    if (shown_in != nullptr) {
        QRectF area(0, 0, shown_in->width(), shown_in->height());
        viewport = area.height();
        bool innermost = true;
        for (QQuickItem* ancestor = parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem()) {
            if (!ancestor->clip())
                continue;
            const QRectF clip_rect = ancestor->mapRectToScene(ancestor->clipRect());
            if (innermost)
                viewport = clip_rect.height();
            innermost = false;
            area &= clip_rect;
        }
        const QRectF own = mapRectFromScene(area);
        top = std::clamp(own.top(), qreal(0), height());
        bottom = std::clamp(own.bottom(), top, height());
        if (area.isEmpty())
            bottom = top;
    }
    if (top == visible_top_ && bottom == visible_bottom_ && viewport == viewport_height_)
        return;
    visible_top_ = top;
    visible_bottom_ = bottom;
    viewport_height_ = viewport;
    emit visibleSpanChanged();
}

} // namespace tellura::ui
