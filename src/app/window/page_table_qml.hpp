#pragma once

#include "app/window/page_id.hpp"
#include "app/window/row_list_model.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tellura::app {

// One sidebar entry of the page table.
struct PageNavigationRow {
    Q_GADGET
    Q_PROPERTY(QString page_id MEMBER page_id FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QString tint_name MEMBER tint_name FINAL)
public:
    QString page_id;
    QString title; // the source text in the "PageTitles" context
    QString icon;
    QString tint_name; // the name of a Theme colour

    bool operator==(const PageNavigationRow&) const = default;
};

// The page table (page_table.hpp) as QML reads it: `PageTable.page_of(MainWindow.session.page)` gives the
// page to show, `PageTable.title_of(id)` the source text of its title, and the two lists the sidebar's
// blocks of entries.
class PageTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(tellura::app::RowListModel* first_block READ first_block CONSTANT FINAL)
    Q_PROPERTY(tellura::app::RowListModel* second_block READ second_block CONSTANT FINAL)
    Q_PROPERTY(QString login_screen READ login_screen CONSTANT FINAL)
    Q_PROPERTY(QString two_factor_screen READ two_factor_screen CONSTANT FINAL)
    Q_PROPERTY(QString shell_screen READ shell_screen CONSTANT FINAL)

public:
    explicit PageTable(QObject* parent = nullptr);

    RowListModel* first_block() const { return first_block_; }
    RowListModel* second_block() const { return second_block_; }
    static QString login_screen();
    static QString two_factor_screen();
    static QString shell_screen();

    // Pages.Unknown for an id without a page.
    Q_INVOKABLE static tellura::app::Pages::Page page_of(const QString& page_id);
    Q_INVOKABLE static QString id_of(tellura::app::Pages::Page page);
    // Empty for an id without a page.
    Q_INVOKABLE static QString title_of(const QString& page_id);

private:
    RowModel<PageNavigationRow>* first_block_;
    RowModel<PageNavigationRow>* second_block_;
};

} // namespace tellura::app
