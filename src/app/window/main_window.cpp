#include "app/window/main_window.hpp"

#include "app/window/page_change_tracker.hpp"

#include <QHash>
#include <QPointer>
#include <QQmlEngine>

namespace tellura::app {

namespace {

// The window that each engine is to see as its singleton. Touched on the UI thread only.
QHash<const QQmlEngine*, QPointer<MainWindow>>& exposed_windows()
{
    static QHash<const QQmlEngine*, QPointer<MainWindow>> windows;
    return windows;
}

} // namespace

MainWindow::MainWindow(QObject* parent)
    : QObject(parent)
    , session_(new SessionState(this))
    , entry_(new EntryDialogState(this))
    , savings_dialogs_(new SavingsDialogsState(this))
    , dashboard_(new DashboardState(this))
    , transactions_(new TransactionListsState(this))
    , savings_(new SavingsState(this))
    , insights_(new InsightsState(this))
    , calendar_(new CalendarState(this))
    , receipts_(new ReceiptsState(this))
    , account_(new AccountState(this))
    , style_palette_(new StylePalette(this))
    , row_actions_(new RowActionGate([this] { return session_->page(); }, this))
    , surfaces_(new SurfacePressGuard(this))
    , transaction_actions_(new TransactionActions(*this))
    , page_tracker_(new PageChangeTracker(
          *session_, [this](const QString& page) { load_page_data(page); }, this))
{
}

MainWindow::~MainWindow() = default;

void MainWindow::expose_to(QQmlEngine& engine)
{
    // Where the program's QML modules are carried; the engine of this Qt version does not look there itself.
    if (!engine.importPathList().contains(QStringLiteral("qrc:/qt/qml")))
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QQmlEngine* key = &engine;
    if (!exposed_windows().contains(key))
        connect(&engine, &QObject::destroyed, [key] { exposed_windows().remove(key); });
    exposed_windows().insert(key, this);
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

MainWindow* MainWindow::create(QQmlEngine* qml_engine, QJSEngine*)
{
    if (MainWindow* window = exposed_windows().value(qml_engine))
        return window;
    // One window per engine, also when the guard's singleton asks first; it goes with the engine.
    auto* window = new MainWindow(qml_engine);
    window->expose_to(*qml_engine);
    return window;
}

namespace {

// A part of the window that QML sees as a singleton of its own: the part of the engine's window, which keeps
// it (the engine never deletes it).
template <typename Part>
Part* part_of_engines_window(QQmlEngine* qml_engine, QJSEngine* js_engine, Part* (MainWindow::*part)() const)
{
    Part* of_window = (MainWindow::create(qml_engine, js_engine)->*part)();
    QJSEngine::setObjectOwnership(of_window, QJSEngine::CppOwnership);
    return of_window;
}

} // namespace

SurfacePressGuard* SurfacePressGuard::create(QQmlEngine* qml_engine, QJSEngine* js_engine)
{
    return part_of_engines_window(qml_engine, js_engine, &MainWindow::surfaces);
}

StylePalette* StylePalette::create(QQmlEngine* qml_engine, QJSEngine* js_engine)
{
    return part_of_engines_window(qml_engine, js_engine, &MainWindow::style_palette);
}

void MainWindow::settle_page_changes()
{
    page_tracker_->settle();
}

} // namespace tellura::app
