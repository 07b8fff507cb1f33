/*
 * Copies the window binding, the client, the session generation and the process-wide values into
 * one scope on the UI thread, before a worker starts.
 */
#include "app/loads/load_context.hpp"

#include "app/window/main_window.hpp"
#include "core/format/budget_month.hpp"
#include "core/text/language.hpp"

namespace tellura::app {

RequestScope LoadContext::scope(MainWindow& window) const
{
    RequestScope scope;
    scope.window = UserBoundWindow(runner->weak(&window), user_scope);
    scope.api = client;
    scope.session = client->token_store()->generation();
    scope.period_start_day = period_start_day();
    scope.language = current_language();
    return scope;
}

} // namespace tellura::app
