#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tellura::app {

// The one way the window fills the "{}" of a translated pattern, the same as the core's runtime texts:
//   Placeholders.fill(qsTr("Inleggen in {}"), [goal_name])
// Each value is inserted as it is (a "$" or a "{}" in it stays), in one pass from left to right; surplus
// values are dropped and surplus placeholders stay. Holds nothing.
class Placeholders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString fill(const QString& pattern, const QStringList& values);
};

} // namespace tellura::app
