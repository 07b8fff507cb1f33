/*
 * Maps a language index to a code and swaps the application's translator to match. A switch first
 * loads the new translation, then exchanges the translators, and last asks the QML engine to
 * evaluate its texts again. The object owns the installed translator and uninstalls it on
 * destruction.
 */
#include "app/i18n/language_switch.hpp"

#include <QCoreApplication>
#include <QQmlEngine>
#include <array>

namespace tellura::app {

namespace {

const std::array<QString, 5>& language_codes()
{
    // The order is the index the picker uses, and entry 0 doubles as source language and fallback.
    static const std::array<QString, 5> codes{QStringLiteral("nl"), QStringLiteral("en"),
                                              QStringLiteral("de"), QStringLiteral("fr"),
                                              QStringLiteral("zh")};
    return codes;
}

// Where the build puts the compiled translations (qt_add_translations of the QML module).
QString translation_file(const QString& code)
{
    return QStringLiteral(":/i18n/tellura_%1.qm").arg(code);
}

} // namespace

QString language_code(int language_index)
{
    // With five codes, both -1 and 5 give "nl".
    if (language_index < 0 || language_index >= int(language_codes().size()))
        return language_codes()[0];
    return language_codes()[std::size_t(language_index)];
}

LanguageSwitch::LanguageSwitch(QQmlEngine* engine)
    : engine_(engine)
{
}

LanguageSwitch::~LanguageSwitch()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

Status<QString> LanguageSwitch::select(int language_index)
{
    return select_code(language_code(language_index));
}

Status<QString> LanguageSwitch::select_code(const QString& code)
{
    // Loading into a separate object leaves the installed translator untouched if the load fails.
    // For "nl" it stays null.
    std::unique_ptr<QTranslator> next;
    if (code != language_codes()[0]) {
        next = std::make_unique<QTranslator>();
        if (!next->load(translation_file(code)))
            return fail(QStringLiteral("no translation carried for \"%1\"").arg(code));
    }

    // Uninstalled before the assignment below destroys it.
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::move(next);
    if (translator_)
        QCoreApplication::installTranslator(translator_.get());
    current_code_ = code;

    if (engine_)
        engine_->retranslate();
    return Unit{};
}

} // namespace tellura::app
