#pragma once

#include "app/window/row_list_model.hpp"
#include "app/window/rows.hpp"
#include "app/window/state_property.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tellura::app {

// One list page (costs or income): its three list modes (0 active recurring, 1 active one-time, 2 archived)
// with their rows, counts and totals, and its list controls (mode, search text, page size, page). The page
// changes the controls only through the invokables below, which keep the list's rules in one place: a new
// mode, search text or page size starts again at the first page, and every change asks for a rebuild. The
// rebuild (build_transaction_list_view) clamps the page number and writes it back.
class TransactionListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its two lists.")
    Q_PROPERTY(bool is_income READ is_income CONSTANT FINAL)
    TELLURA_STATE(int, list_mode, 0)
    TELLURA_STATE(QString, search_text)
    TELLURA_STATE(int, page_size_index, 1)
    TELLURA_STATE(int, page_number, 1)
    TELLURA_STATE(int, page_count, 1)
    TELLURA_STATE(bool, show_pagination, false)
    TELLURA_LIST(TransactionRowData, rows) // list mode 0
    TELLURA_LIST(TransactionRowData, rows_mode1)
    TELLURA_LIST(TransactionRowData, rows_mode2)
    TELLURA_STATE(int, count_mode0, 0)
    TELLURA_STATE(int, count_mode1, 0)
    TELLURA_STATE(int, count_mode2, 0)
    TELLURA_STATE(QString, total_mode0_text, QStringLiteral("—"))
    TELLURA_STATE(QString, total_mode1_text, QStringLiteral("—"))
    TELLURA_STATE(QString, total_mode2_text, QStringLiteral("—"))
public:
    TransactionListState(bool is_income, QObject* parent);

    bool is_income() const { return is_income_; }

    Q_INVOKABLE void select_list_mode(int mode);
    Q_INVOKABLE void search(const QString& text);
    // Every pick, also of the size already chosen, goes back to the first page.
    Q_INVOKABLE void choose_page_size(int index);
    Q_INVOKABLE void show_previous_page();
    Q_INVOKABLE void show_next_page();
    // The entry dialog for a new entry of the list's kind.
    Q_INVOKABLE void add_entry();

private:
    void rebuild_from_first_page();
    void show_page(int number);
    // The window's refresh_transaction_list for this list; nothing for a list made without a window.
    void request_rebuild();

    bool is_income_;
};

} // namespace tellura::app
