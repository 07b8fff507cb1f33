#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tellura::app {

// The one rule for the row actions of every list (archive, pay or restore a transaction, remove a receipt
// or a savings goal): a row action counts once per double click. Such an action reloads the page's lists,
// and the reload can slide another row under the pointer between the two clicks of a double click. So a
// click on a row action that follows the previous one within the platform's double-click interval does
// nothing, and neither does one while a row action's request runs.
//
// The rule holds across the lists of a page: on the dashboard a reload that shortens the due payments moves
// the paid ones up under the pointer.
//
// A request holds back the rows of the page it was started on only: one page is shown at a time, and the
// rows of another page cannot move because of it. The double-click rule is the window's.
//
// A row reports its click and its page invokes the row action; the action asks admit() before it reaches
// the window's callback (page_actions.cpp), and the handler of the action holds the gate for as long as its
// request runs. Nothing changes in the rows' look.
class RowActionGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its gate.")
public:
    // The gate of its page stays closed while any copy of a hold exists; the last copy may go on any thread.
    using Hold = std::shared_ptr<const void>;
    // The page shown now (whose rows take the clicks).
    using CurrentPage = std::function<QString()>;

    explicit RowActionGate(CurrentPage current_page, QObject* parent = nullptr);

    // UI thread. Whether a click on a row action of the page shown may act now. Every click counts as the
    // latest one, also a refused one, so a third quick click does not slip through either.
    bool admit();

    // UI thread, when a row action's request starts on the page shown.
    Hold hold();

private:
    using Running = std::shared_ptr<std::atomic<int>>;

    Running& running_on(const QString& page);

    CurrentPage current_page_;
    // Per page, the number of row actions' requests running; an entry stays once made.
    std::map<QString, Running> running_;
    std::optional<std::chrono::steady_clock::time_point> last_click_;
};

} // namespace tellura::app
