#include "app/startup/application.hpp"

#include "app/handlers/account_handlers.hpp"
#include "app/handlers/language_handler.hpp"
#include "app/handlers/receipt_handlers.hpp"
#include "app/loads/categories_load.hpp"
#include "app/loads/session_bootstrap.hpp"
#include "app/receipts/quick_receipt_file_picker.hpp"
#include "app/startup/preview_flags.hpp"
#include "app/tasks/task_runner.hpp"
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

Result<std::unique_ptr<Application>, std::string> Application::start(const CommandLine& command_line,
                                                                     TaskRunner& runner, const QUrl& main_qml)
{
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
        cells.category_list->update([](std::vector<CategoryDto>& list) { list.clear(); });
        set_period_start_day(1);
        const SharedCells fresh = make_shared_cells();
        cells.dashboard_month->set(fresh.dashboard_month->get());
        cells.calendar_month->set(fresh.calendar_month->get());
        cells.insights_year->set(fresh.insights_year->get());
        cells.overview_year->set(fresh.overview_year->get());
    });

    if (auto created = app->create_window(main_qml); !created)
        return fail(created.error());

    MainWindow& window = app->main_window_;
    apply_stored_language(app->language_, window);
    install_language_handler(window, app->language_);

    set_screen_from_auth_state(window, app->repository_->auth_state());

    const auto signed_in = [repository = app->repository_] {
        return repository->auth_state().is_logged_in();
    };
    // The page loads that previews start join PreviewLoads with their pages.
    apply_preview_flags(command_line, window, signed_in, PreviewLoads{});

    if (signed_in())
        app->start_first_loads(window);

    app->install_handlers();
    return app;
}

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
    window_ = qobject_cast<QWindow*>(root);
    if (window_ == nullptr)
        return fail(std::string("cannot create the window: its root is not a window"));
    return Unit{};
}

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

LoadContext Application::load_context() const
{
    return LoadContext{&runner_, client_, user_scope_};
}

void Application::start_first_loads(MainWindow& window)
{
    start_session_bootstrap(load_context(), window, cells_.dashboard_month);
    start_categories_load(load_context(), window, cells_.category_list);
}

void Application::install_handlers()
{
    AuthHandlerContext auth_context;
    auth_context.runner = &runner_;
    auth_context.repository = repository_;
    auth_context.user_scope = user_scope_;
    // The window and the cells outlive the handlers (the window keeps them), so `this` may be held here.
    auth_context.start_first_loads = [this](MainWindow& window) { start_first_loads(window); };

    // In the order of the window's callbacks; the others join as their handlers are written.
    install_request_login(main_window_, auth_context);
    install_verify_two_factor_code(main_window_, auth_context);
    install_request_logout(main_window_, auth_context);

    ReceiptHandlerContext receipt_context;
    receipt_context.load = load_context();
    receipt_context.picker = std::make_shared<QuickReceiptFilePicker>(engine_, window_);
    install_add_receipt(main_window_, receipt_context);
    install_delete_receipt(main_window_, receipt_context);

    AccountHandlerContext account_context;
    account_context.load = load_context();
    account_context.dashboard_month = cells_.dashboard_month;
    install_change_email(main_window_, account_context);
    install_change_password(main_window_, account_context);
    install_save_period_start_day(main_window_, account_context);
}

} // namespace tellura::app
