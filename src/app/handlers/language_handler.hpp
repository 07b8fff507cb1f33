#pragma once

#include <QPointer>

namespace tellura::app {

class LanguageSwitch;
class MainWindow;

// The handler of change_language (index 0..4 from the language picker): switches the window's texts,
// sets the process-wide language of the runtime text table, keeps the choice in lang.txt, shows it in
// language_index and reloads the current page, whose composed texts then follow the new language. It does
// all of this also when the index is the current one. UI thread.
void on_change_language(LanguageSwitch& language_switch, const QPointer<MainWindow>& window, int index);

// Start-up's half: selects the stored language (Dutch when none is stored) without saving it or loading a
// page. Returns the index in effect.
int apply_stored_language(LanguageSwitch& language_switch, MainWindow& window);

// Installs on_change_language as the window's change_language handler.
void install_language_handler(MainWindow& window, LanguageSwitch& language_switch);

} // namespace tellura::app
