/*
 * Switches the interface language and restores the stored choice at startup. A change goes through
 * the translator first, then the current language and the saved preference, and finally the
 * window, whose composed texts are rebuilt and whose current page is loaded again. Startup follows
 * the same first steps but neither saves nor reloads.
 */
#include "app/handlers/language_handler.hpp"

#include "app/handlers/account_handlers.hpp"
#include "app/handlers/auth_handlers.hpp"
#include "app/handlers/receipt_handlers.hpp"
#include "app/i18n/language_switch.hpp"
#include "app/loads/activity_load.hpp"
#include "app/loads/dashboard_load.hpp"
#include "app/loads/transactions_load.hpp"
#include "app/viewmodels/account_counts.hpp"
#include "app/window/main_window.hpp"
#include "core/app_data/language_preference.hpp"
#include "core/text/language.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

// These texts are put together in code, so each is composed anew. Call it after
// set_current_language, or the provisional name would be rebuilt in the previous language.
void retranslate_composed_texts(MainWindow& window)
{
    retranslate_provisional_name(window);
    retranslate_account_counts(*window.account());
    retranslate_dashboard_month(*window.dashboard());
    retranslate_transaction_lists(window);
    retranslate_activity_feed(window);
    retranslate_profile_message(*window.account());
    retranslate_receipts_message(*window.receipts());
}

void on_change_language(LanguageSwitch& language_switch, const QPointer<MainWindow>& window, int index)
{
    // A language without a carried translation keeps the texts it had; the choice still counts.
    if (const auto selected = language_switch.select(index); !selected)
        spdlog::warn("language {}: {}", index, selected.error().toStdString());
    set_current_language(index);
    // Saved before the window is checked, so the choice is kept even when the window is already
    // gone.
    app_data::save_language(index);

    MainWindow* alive = window.data();
    if (alive == nullptr)
        return;
    alive->session()->set_language_index(index);
    retranslate_composed_texts(*alive);
    alive->load_page_data(alive->session()->page());
}

int apply_stored_language(LanguageSwitch& language_switch, MainWindow& window)
{
    // Without a stored preference index 0 is used, and the index returned is the one applied.
    const int index = app_data::load_language_preference().value_or(0);
    if (const auto selected = language_switch.select(index); !selected)
        spdlog::warn("language {}: {}", index, selected.error().toStdString());
    set_current_language(index);
    window.session()->set_language_index(index);
    return index;
}

void install_language_handler(MainWindow& window, LanguageSwitch& language_switch)
{
    // The switch is captured by reference and must outlive the callback; the window is held
    // weakly.
    window.on_change_language([&language_switch, handle = QPointer<MainWindow>(&window)](int index) {
        on_change_language(language_switch, handle, index);
    });
}

} // namespace tellura::app
