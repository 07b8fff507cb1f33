#pragma once

#include "app/window/banner_words.hpp"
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

// The account page.
class AccountState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its state.")
    TELLURA_STATE(QString, user_email, QStringLiteral("—"))
    TELLURA_STATE(QString, account_counts_text)
    TELLURA_EDITABLE_STATE(QString, period_start_day_text, QStringLiteral("1"))
    TELLURA_STATE(QString, profile_message)
    TELLURA_STATE(bool, profile_message_is_error, false)
public:
    using QObject::QObject;

    // The page's actions; each invokes the window's callback of the same meaning.
    Q_INVOKABLE void change_email(const QString& new_email, const QString& password);
    Q_INVOKABLE void change_password(const QString& current_password, const QString& new_password);
    Q_INVOKABLE void save_period_start_day(const QString& day_text);

    // The numbers behind account_counts_text (see viewmodels/account_counts.hpp); not part of the window.
    struct Counts {
        std::int64_t costs = 0;
        std::int64_t income = 0;
    };
    std::optional<Counts> counts;
    // How the banner's line is written, for a change of language; not part of the window either.
    BannerWords profile_message_words;
};

} // namespace tellura::app
