#pragma once

// The values that the program keeps once for the whole process and that tests change, on purpose or through
// the code they run: the budget period's start day, the language, the wall clock, the transfer abort switch,
// the transaction cache, the environment and the application's palette and double-click interval. One test's
// value must never reach the next, whatever order they run in, so every test fixture holds one of these.

#include "app/state/transaction_cache.hpp"
#include "core/format/budget_month.hpp"
#include "core/net/abort.hpp"
#include "core/text/language.hpp"
#include "core/util/wall_clock.hpp"

#include <QByteArray>
#include <QGuiApplication>
#include <QPalette>
#include <QProcessEnvironment>
#include <QStyleHints>

namespace tellura::test {

class ProcessWideValues {
public:
    // Puts the program's values back to those it starts with, and notes the environment and the application
    // settings as they are.
    ProcessWideValues()
        : environment_(QProcessEnvironment::systemEnvironment())
        , palette_(QGuiApplication::palette())
        , double_click_interval_(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        reset_program_values();
    }

    // Resets them again and restores what was noted, once the test's threads have stopped.
    ~ProcessWideValues()
    {
        reset_program_values();
        restore_environment();
        if (QGuiApplication::palette() != palette_)
            QGuiApplication::setPalette(palette_);
        if (QGuiApplication::styleHints()->mouseDoubleClickInterval() != double_click_interval_)
            QGuiApplication::styleHints()->setMouseDoubleClickInterval(double_click_interval_);
    }

    ProcessWideValues(const ProcessWideValues&) = delete;
    ProcessWideValues& operator=(const ProcessWideValues&) = delete;

private:
    static void reset_program_values()
    {
        set_period_start_day(1);
        set_current_language(kLanguageDutch);
        set_wall_clock({});
        net::reset_transfer_abort();
        // A new revision as well: the pages' groups made from the old entries are made again.
        app::transaction_cache().set({});
    }

    // Only what changed is written, so that a test that changed nothing writes nothing.
    void restore_environment() const
    {
        const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
        for (const QString& name : now.keys()) {
            if (!environment_.contains(name))
                qunsetenv(name.toLocal8Bit().constData());
        }
        for (const QString& name : environment_.keys()) {
            const QString value = environment_.value(name);
            if (!now.contains(name) || now.value(name) != value)
                qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
        }
    }

    QProcessEnvironment environment_;
    QPalette palette_;
    int double_click_interval_;
};

} // namespace tellura::test
