#pragma once

#include "core/util/result.hpp"

#include <QString>
#include <QTranslator>
#include <memory>

QT_BEGIN_NAMESPACE
class QQmlEngine;
QT_END_NAMESPACE

namespace tellura::app {

// The language index of the window and the language picker: 0 Dutch, 1 English, 2 German, 3 French,
// 4 Chinese. Any other index means Dutch.
QString language_code(int language_index);

// Switches the window's texts between the translations carried in the program. Dutch is the source language:
// selecting it removes the translator. Texts in QML follow at once (QQmlEngine::retranslate).
// UI thread only; the translator is installed application-wide, so one switch serves the whole program.
class LanguageSwitch {
public:
    explicit LanguageSwitch(QQmlEngine* engine = nullptr);
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    void set_engine(QQmlEngine* engine) { engine_ = engine; }

    // Fails with the reason when the translation for the language is not carried; the texts then stay in the
    // language they had.
    Status<QString> select(int language_index);
    Status<QString> select_code(const QString& code);

    // The code in effect ("nl" until another language was selected).
    const QString& current_code() const { return current_code_; }

private:
    QQmlEngine* engine_;
    std::unique_ptr<QTranslator> translator_;
    QString current_code_ = QStringLiteral("nl");
};

} // namespace tellura::app
