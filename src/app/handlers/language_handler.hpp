#pragma once

#include <QPointer>

namespace tellura::app {

class LanguageSwitch;
class MainWindow;

// Composes every text that the core composed through its text table and that a page shows without loading
// it again (the dashboard's and the lists' rows, the activity feed, the account's counts, the provisional
// name line) anew in the current language, from what it was made of: no request. UI thread.
void retranslate_composed_texts(MainWindow& window);

// The handler of change_language (index 0..4 from the language picker): switches the window's texts,
// sets the process-wide language of the runtime text table, keeps the choice in lang.txt, shows it in
// language_index, composes the core's texts anew and reloads the current page. It does all of this also when
// the index is the current one. UI thread.
void on_change_language(LanguageSwitch& language_switch, const QPointer<MainWindow>& window, int index);

// Start-up's half: selects the stored language (Dutch when none is stored) without saving it or loading a
// page. Returns the index in effect.
int apply_stored_language(LanguageSwitch& language_switch, MainWindow& window);

// Installs on_change_language as the window's change_language handler.
void install_language_handler(MainWindow& window, LanguageSwitch& language_switch);

} // namespace tellura::app
