#pragma once

#include "app/window/row_list_model.hpp"
#include "app/window/rows.hpp"
#include "app/window/state_property.hpp"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tellura::app {

// The account page.
class AccountState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    TELLURA_STATE(QString, user_email, QStringLiteral("—"))
    TELLURA_STATE(QString, account_counts_text)
    TELLURA_EDITABLE_STATE(QString, period_start_day_text, QStringLiteral("1"))
    TELLURA_STATE(QString, profile_message)
    TELLURA_STATE(bool, profile_message_is_error, false)
public:
    using QObject::QObject;
};

} // namespace tellura::app
