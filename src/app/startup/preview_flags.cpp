/*
 * Puts the window straight into a chosen screen or page by writing its session and entry state
 * from command-line flags. The flags are separate tests rather than alternatives, so several can
 * act in one run. A flag whose page shows loaded data opens the page first and then starts the
 * load.
 */
#include "app/startup/preview_flags.hpp"

#include "app/window/main_window.hpp"
#include "app/window/page_table.hpp"
#include "core/format/dates.hpp"

namespace tellura::app {

namespace {

void open_page(MainWindow& window, Pages::Page page)
{
    window.session()->set_screen(QString(kShellScreen));
    window.session()->set_page(QString(page_entry(page)->id));
}

void start_if(const std::function<bool()>& signed_in, const std::function<void()>& load)
{
    // An empty std::function throws when called, so both are tested first; without a load,
    // signed_in is not even asked.
    if (load && signed_in && signed_in())
        load();
}

} // namespace

void apply_preview_flags(const CommandLine& command_line, MainWindow& window,
                         const std::function<bool()>& signed_in, const PreviewLoads& loads)
{
    if (command_line.has("--preview-shell")) {
        window.session()->set_screen(QString(kShellScreen));
        window.session()->set_user_name(QStringLiteral("Voorbeeld-gebruiker"));
    }
    // Given together with --preview-shell, the login screen replaces the shell, but the user name
    // written above stays.
    if (command_line.has("--preview-login"))
        window.session()->set_screen(QString(kLoginScreen));
    if (command_line.has("--preview-add")) {
        window.session()->set_screen(QString(kShellScreen));
        window.entry()->set_entry_kind(QStringLiteral("expense"));
        window.entry()->set_entry_date(QString::fromStdString(today_iso()));
        window.entry()->set_transaction_dialog_open(true);
    }
    if (command_line.has("--preview-profiel"))
        open_page(window, Pages::Profile);
    if (command_line.has("--preview-sparen")) {
        open_page(window, Pages::Savings);
        start_if(signed_in, loads.savings_goals);
    }
    if (command_line.has("--preview-bonnetjes")) {
        open_page(window, Pages::Receipts);
        start_if(signed_in, loads.receipts);
    }
    if (command_line.has("--preview-inzicht")) {
        open_page(window, Pages::Insights);
        start_if(signed_in, loads.insights);
    }
}

} // namespace tellura::app
