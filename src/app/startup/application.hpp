#pragma once

#include "app/handlers/auth_handlers.hpp"
#include "app/handlers/page_load_dispatch.hpp"
#include "app/i18n/language_switch.hpp"
#include "app/loads/load_context.hpp"
#include "app/startup/command_line.hpp"
#include "app/startup/font_database_warmup.hpp"
#include "app/state/shared_cells.hpp"
#include "app/state/user_scope.hpp"
#include "app/window/main_window.hpp"
#include "core/util/result.hpp"

#include <QQmlApplicationEngine>
#include <QUrl>
#include <memory>
#include <string>

QT_BEGIN_NAMESPACE
class QWindow;
QT_END_NAMESPACE

namespace tellura::api {
class ApiClient;
}
namespace tellura::auth {
class AuthRepository;
class TokenStore;
} // namespace tellura::auth

namespace tellura::app {

class TaskRunner;

// The interactive program: the session, client and repository, the shared cells, and the window with every
// handler installed, made in the order start-up needs. The GUI application must exist already.
class Application {
public:
    // Builds everything up to the handlers; the window is not shown yet. Fails (with a description for
    // "Error: ") when the client or the window cannot be made.
    static Result<std::unique_ptr<Application>, std::string> start(const CommandLine& command_line,
                                                                   TaskRunner& runner, const QUrl& main_qml);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the window; fails when the window system cannot show it.
    Status<std::string> show();
    void hide();

    MainWindow& main_window() { return main_window_; }
    QWindow* window() const { return window_; }
    QQmlApplicationEngine& engine() { return engine_; }
    const std::shared_ptr<auth::AuthRepository>& repository() const { return repository_; }
    const std::shared_ptr<api::ApiClient>& client() const { return client_; }
    const SharedCells& cells() const { return cells_; }

private:
    explicit Application(TaskRunner& runner);

    Status<std::string> create_window(const QUrl& main_qml);
    LoadContext load_context() const;
    AuthHandlerContext auth_context();
    PageLoadHooks page_load_hooks() const;
    void start_first_loads(MainWindow& window);
    void install_handlers();

    // First, so that the font database fills while everything else is made (and last to go).
    FontDatabaseWarmup font_warmup_;
    TaskRunner& runner_;
    std::shared_ptr<auth::TokenStore> store_;
    std::shared_ptr<api::ApiClient> client_;
    std::shared_ptr<auth::AuthRepository> repository_;
    SharedCells cells_;
    std::shared_ptr<UserScope> user_scope_ = std::make_shared<UserScope>();
    // Declared before the window: the handlers the window keeps refer to it.
    LanguageSwitch language_;
    // Declared before the engine, which uses it until it is gone.
    MainWindow main_window_{nullptr};
    QQmlApplicationEngine engine_;
    QWindow* window_ = nullptr;
};

} // namespace tellura::app
