/*
 * Builds the interactive program in a fixed order and ties its parts together. `start` makes the
 * session store, the client on top of it and the repository on top of that, then the shared cells
 * with their sign-out clean-up, the window, the preview state, the first loads and last the
 * handlers. Handlers and loads get small context structs filled from the members, so they work on
 * the same client, user scope and cells. When a user signs out, the user scope's callbacks put the
 * cells back to their starting values.
 */
#include "app/startup/application.hpp"

#include "app/handlers/account_handlers.hpp"
#include "app/handlers/calendar_handlers.hpp"
#include "app/handlers/dashboard_month_handlers.hpp"
#include "app/handlers/entry_handlers.hpp"
#include "app/handlers/language_handler.hpp"
#include "app/handlers/page_load_dispatch.hpp"
#include "app/handlers/receipt_handlers.hpp"
#include "app/handlers/row_actions.hpp"
#include "app/handlers/savings_handlers.hpp"
#include "app/handlers/year_handlers.hpp"
#include "app/loads/activity_load.hpp"
#include "app/loads/calendar_load.hpp"
#include "app/loads/categories_load.hpp"
#include "app/loads/dashboard_load.hpp"
#include "app/loads/insights_load.hpp"
#include "app/loads/receipts_load.hpp"
#include "app/loads/savings_load.hpp"
#include "app/loads/session_bootstrap.hpp"
#include "app/loads/transactions_load.hpp"
#include "app/loads/year_overview_load.hpp"
#include "app/receipts/quick_receipt_file_picker.hpp"
#include "app/startup/preview_flags.hpp"
#include "app/state/transaction_cache.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/window/memory_release.hpp"
#include "app/window/window_look.hpp"
#include "core/api/api_client.hpp"
#include "core/auth/auth_repository.hpp"
#include "core/auth/token_store.hpp"
#include "core/format/budget_month.hpp"

#include <QQmlComponent>
#include <QWindow>
#include <spdlog/spdlog.h>

namespace tellura::app {

Application::Application(TaskRunner& runner)
    : runner_(runner)
{
}

Application::~Application()
{
    // The engine goes first (its members do, in reverse order of declaration); nothing left to do here but
    // to keep the QML window from outliving the engine's objects.
    window_ = nullptr;
}

// Each early return destroys the half-built object through `app`, so a failure at any step needs
// no clean-up of its own.
Result<std::unique_ptr<Application>, std::string> Application::start(const CommandLine& command_line,
                                                                     TaskRunner& runner, const QUrl& main_qml)
{
    // The constructor is private, which rules out `std::make_unique` here.
    std::unique_ptr<Application> app(new Application(runner));

    // The session never stops the start: a missing or damaged file is an empty session.
    app->store_ = auth::TokenStore::load();
    auto client = api::ApiClient::create(app->store_);
    if (!client)
        return fail("cannot create the HTTP client: " + client.error());
    app->client_ = std::move(client.value());
    // A stored pair of tokens counts as signed in, without asking the service.
    app->repository_ = auth::AuthRepository::create(app->client_);

    app->cells_ = make_shared_cells();
    // What belongs to one user goes when that user signs out.
    app->user_scope_->on_end([cells = app->cells_] {
        // The callback holds its own copy of the cells rather than the application. The values are
        // reset inside the existing cells, because handlers and loads share those; putting new
        // cells in `cells_` would leave the others with the old user's values.
        cells.category_list->update([](std::vector<CategoryDto>& list) { list.clear(); });
        set_period_start_day(1);
        // A fresh set supplies the starting months and years, so these match what a newly started
        // program would have.
        const SharedCells fresh = make_shared_cells();
        cells.dashboard_month->set(fresh.dashboard_month->get());
        cells.calendar_month->set(fresh.calendar_month->get());
        cells.insights_year->set(fresh.insights_year->get());
        cells.overview_year->set(fresh.overview_year->get());
    });
    clear_transaction_cache_on_end(*app->user_scope_);
    app->user_scope_->on_end(forget_transaction_groups);

    if (auto created = app->create_window(main_qml); !created)
        return fail(created.error());

    MainWindow& window = app->main_window_;
    release_memory_after_big_changes(window);
    apply_stored_language(app->language_, window);
    install_language_handler(window, app->language_);

    // The screen is chosen before the previews are applied, so a preview flag works on top of the
    // signed-in or signed-out state.
    set_screen_from_auth_state(window, app->repository_->auth_state());

    // Reads the state anew at each call instead of keeping the answer, so the check further down
    // sees whatever the repository says by then.
    const auto signed_in = [repository = app->repository_] {
        return repository->auth_state().is_logged_in();
    };
    // The page loads that previews start join PreviewLoads with their pages.
    PreviewLoads preview_loads;
    // These callbacks take a plain pointer, as `app` itself stays the owner and is moved out to
    // the caller at the end.
    preview_loads.savings_goals = [app = app.get()] {
        start_savings_goals_load(app->load_context(), app->main_window_);
    };
    preview_loads.receipts = [app = app.get()] {
        start_receipts_load(app->load_context(), app->main_window_);
    };
    preview_loads.insights = [app = app.get()] {
        start_insights_load(app->load_context(), app->main_window_, app->cells_.insights_year);
    };
    apply_preview_flags(command_line, window, signed_in, preview_loads);
    // A page chosen so far was chosen before any callback had a handler, so it starts no page load of its
    // own: the previews start the loads they need.
    window.settle_page_changes();

    // Before the first request: a stored session that the service no longer renews ends at once.
    install_session_refused(window, app->auth_context());
    if (signed_in())
        app->start_first_loads(window);

    // Comes after the previews and `settle_page_changes`, which count on the window's callbacks
    // having no handlers yet.
    app->install_handlers();
    return app;
}

// Look, window object and language are set up before the component is created, because `create`
// evaluates the QML and its bindings straight away. On success `window_` is non-null, which `show`
// and the receipt picker depend on.
Status<std::string> Application::create_window(const QUrl& main_qml)
{
    apply_window_look();
    main_window_.expose_to(engine_);
    language_.set_engine(&engine_);

    QQmlComponent component(&engine_, main_qml);
    QObject* root = component.create();
    if (root == nullptr)
        return fail("cannot create the window: " + component.errorString().trimmed().toStdString());
    // The engine owns what it made and deletes it with itself.
    root->setParent(&engine_);
    // A root of another kind, such as a plain item, gives null here. It already belongs to the
    // engine, so the failing return leaks nothing.
    window_ = qobject_cast<QWindow*>(root);
    if (window_ == nullptr)
        return fail(std::string("cannot create the window: its root is not a window"));
    main_window_.surfaces()->watch(window_);
    return Unit{};
}

// Needs a successful `create_window` first, since `window_` is used unchecked. The native window
// is made separately from showing it, so that a missing platform handle can be reported as an
// error before anything is made visible.
Status<std::string> Application::show()
{
    window_->create();
    if (window_->handle() == nullptr)
        return fail(std::string("the window system cannot show the window"));
    window_->show();
    return Unit{};
}

void Application::hide()
{
    if (window_ != nullptr)
        window_->hide();
}

// The runner goes in by address and must therefore outlive every load started with this context.
LoadContext Application::load_context() const
{
    return LoadContext{&runner_, client_, user_scope_};
}

// Runs from two places: `start`, when a stored session counts as signed in, and the authentication
// handlers, through the callback set in `auth_context`.
void Application::start_first_loads(MainWindow& window)
{
    start_session_bootstrap(load_context(), window, cells_.dashboard_month);
    start_categories_load(load_context(), window, cells_.category_list);
}

// Made afresh for each use: once for the refused-session handler, before the first request, and
// once more in `install_handlers`.
AuthHandlerContext Application::auth_context()
{
    AuthHandlerContext context;
    context.runner = &runner_;
    context.repository = repository_;
    context.user_scope = user_scope_;
    // The window and the cells outlive the handlers (the window keeps them), so `this` may be held here.
    context.start_first_loads = [this](MainWindow& window) { start_first_loads(window); };
    return context;
}

void Application::install_handlers()
{
    // The `this->` is required: the new local variable already hides the method of the same name
    // inside its own initialiser.
    const AuthHandlerContext auth_context = this->auth_context();

    // In the order of the window's callbacks; the others join as their handlers are written.
    install_request_login(main_window_, auth_context);
    install_verify_two_factor_code(main_window_, auth_context);
    install_request_logout(main_window_, auth_context);
    install_load_page_data(main_window_, PageLoadContext{load_context(), cells_, page_load_hooks()});
    install_dashboard_month_handlers(main_window_, load_context(), cells_.dashboard_month);
    install_refresh_transaction_list(main_window_);

    EntryHandlerContext entry_context;
    entry_context.load = load_context();
    entry_context.category_list = cells_.category_list;
    // Both reload callbacks build their load context when they are called. Holding `this` is fine
    // for the reason given in `auth_context`.
    entry_context.reload_transactions = [this](MainWindow& window) {
        start_transactions_load(load_context(), window);
    };
    entry_context.reload_dashboard = [this](MainWindow& window) {
        start_dashboard_load(load_context(), window, cells_.dashboard_month);
    };
    install_entry_dialog_handlers(main_window_, entry_context);

    install_set_transaction_archived(main_window_, RowActionContext{load_context(), cells_.dashboard_month});
    install_set_occurrence_paid(main_window_, RowActionContext{load_context(), cells_.dashboard_month});
    SavingsHandlerContext savings_context;
    savings_context.load = load_context();
    install_savings_handlers(main_window_, savings_context);
    install_year_navigation(main_window_, load_context(), cells_);
    install_calendar_navigation(main_window_, load_context(), cells_.calendar_month);

    ReceiptHandlerContext receipt_context;
    receipt_context.load = load_context();
    // Takes the engine and the window as they are now, so the handlers can be installed only after
    // `create_window` has succeeded.
    receipt_context.picker =
        std::make_shared<QuickReceiptFilePicker>(engine_, window_, main_window_.surfaces());
    install_add_receipt(main_window_, receipt_context);
    install_delete_receipt(main_window_, receipt_context);

    AccountHandlerContext account_context;
    account_context.load = load_context();
    account_context.dashboard_month = cells_.dashboard_month;
    install_change_email(main_window_, account_context);
    install_change_password(main_window_, account_context);
    install_save_period_start_day(main_window_, account_context);
}

// Each hook keeps its own copy of one load context and no pointer to the application. The year or
// month comes from the caller at the time of the call, unlike the preview's insights load, which
// is given the shared cell.
PageLoadHooks Application::page_load_hooks() const
{
    const LoadContext context = load_context();
    PageLoadHooks hooks;
    hooks.savings_goals = [context](MainWindow& window) { start_savings_goals_load(context, window); };
    hooks.insights = [context](MainWindow& window, std::int32_t year) {
        start_insights_load(context, window, year);
    };
    hooks.year_overview = [context](MainWindow& window, std::int32_t year) {
        start_year_overview_load(context, window, year);
    };
    // The window gets the month before the load for that same month starts, so the month it holds
    // matches the request.
    hooks.calendar = [context](MainWindow& window, YearMonth month) {
        set_calendar_month(window, month);
        start_calendar_load(context, window, month);
    };
    hooks.receipts = [context](MainWindow& window) { start_receipts_load(context, window); };
    hooks.activity = [context](MainWindow& window) { start_activity_load(context, window); };
    return hooks;
}

} // namespace tellura::app
