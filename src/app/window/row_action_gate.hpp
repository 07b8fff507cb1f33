#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <chrono>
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
// The rows ask admit() before they raise a row action; the handler of the action holds the gate for as long
// as its request runs. Nothing changes in the rows' look.
class RowActionGate : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    // The gate stays closed while any copy of a hold exists; the last copy may go on any thread.
    using Hold = std::shared_ptr<const void>;

    explicit RowActionGate(QObject* parent = nullptr);

    // UI thread. Whether a click on a row action may act now. Every click counts as the latest one, also a
    // refused one, so a third quick click does not slip through either.
    Q_INVOKABLE bool admit();

    // UI thread, when a row action's request starts.
    Hold hold();

private:
    std::shared_ptr<std::atomic<int>> running_;
    std::optional<std::chrono::steady_clock::time_point> last_click_;
};

} // namespace tellura::app
