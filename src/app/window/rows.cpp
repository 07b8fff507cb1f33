/*
 * Converts the nested days and cards of two row types to a QVariantList on each property read, so
 * QML gets copies of the items.
 */
#include "app/window/rows.hpp"

namespace tellura::app {

namespace {

template <typename T> QVariantList to_variant_list(const QList<T>& items)
{
    QVariantList list;
    list.reserve(items.size());
    for (const T& item : items)
        list.append(QVariant::fromValue(item));
    return list;
}

} // namespace

QVariantList CalendarWeekData::days_for_qml() const
{
    return to_variant_list(days);
}

QVariantList ReceiptGroupData::cards_for_qml() const
{
    return to_variant_list(cards);
}

} // namespace tellura::app
