#pragma once

#include <QList>
#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tellura::ui {

// Which rows of this item the user can see: the vertical stretch of the item that lies inside the window and
// inside every clipping ancestor (a scrolling viewport), in the item's own coordinates, kept current while
// any ancestor moves, resizes or changes its clip. Long lists use it to give items only to the rows in view.
//
// Before the item is first in a window nothing counts as visible, so a list being built never creates items
// for all its rows; taken out of its window it keeps what it last saw.
class VisibleSpan : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // 0 <= visibleTop <= visibleBottom <= height; equal when no part of the item is visible.
    Q_PROPERTY(qreal visibleTop READ visibleTop NOTIFY visibleSpanChanged)
    Q_PROPERTY(qreal visibleBottom READ visibleBottom NOTIFY visibleSpanChanged)
    // The height of the area that clips the item (the innermost clipping ancestor, else the window): the
    // most of the item that can be seen at once, whatever part of it is visible now.
    Q_PROPERTY(qreal viewportHeight READ viewportHeight NOTIFY visibleSpanChanged)

public:
    explicit VisibleSpan(QQuickItem* parent = nullptr);

    qreal visibleTop() const { return visible_top_; }
    qreal visibleBottom() const { return visible_bottom_; }
    qreal viewportHeight() const { return viewport_height_; }

signals:
    void visibleSpanChanged();

protected:
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;
    void updatePolish() override;

private:
    void watchAncestors();
    void scheduleUpdate();

    QList<QMetaObject::Connection> watches_;
    qreal visible_top_ = 0;
    qreal visible_bottom_ = 0;
    qreal viewport_height_ = 0;
};

} // namespace tellura::ui
