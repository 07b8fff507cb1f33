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
#include <cstdint>
#include <optional>

namespace tellura::app {

// Sign-in and navigation: which screen and page are shown, the sign-in forms' state, the language and the
// signed-in user's name and picture.
class SessionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window owns the session state.")
    TELLURA_STATE(QString, screen, QStringLiteral("login"))
    TELLURA_EDITABLE_STATE(QString, page, QStringLiteral("dashboard"))
    TELLURA_STATE(int, language_index, 0)
    TELLURA_STATE(bool, auth_busy, false)
    TELLURA_STATE(QString, auth_message)
    // The user name of the latest sign-in that has not succeeded: a sign-in screen shown again after its
    // two-factor step ended starts with it.
    TELLURA_STATE(QString, login_user_text)
    TELLURA_STATE(QString, user_name)
    TELLURA_STATE(bool, has_avatar, false)
    TELLURA_STATE(QImage, avatar_image)
    // Bound by the window to two translated texts, so that the language in effect can be read back.
    TELLURA_EDITABLE_STATE(QString, i18n_probe_income_text)
    TELLURA_EDITABLE_STATE(QString, i18n_probe_average_text)
public:
    using QObject::QObject;

    // While user_name is the provisional line "Ingelogd als gebruiker #{}": the user id it names.
    std::optional<std::int64_t> provisional_name_user_id;
};

} // namespace tellura::app
