/*
 * Serves the constexpr page table to QML: the constructor copies the sidebar entries into two row
 * models once, and the static look-ups search the table on each call.
 */
#include "app/window/page_table_qml.hpp"

#include "app/window/page_table.hpp"

namespace tellura::app {

namespace {

// Rows keep the table's order. An account_button entry, such as the profile page, lands in neither
// list, because the constructor asks for the two blocks only.
QList<PageNavigationRow> navigation_rows(PageNavigation block)
{
    QList<PageNavigationRow> rows;
    for (const PageEntry& entry : kPageTable) {
        if (entry.navigation == block)
            rows.append({entry.id, QString::fromLatin1(entry.title), entry.icon, entry.tint});
    }
    return rows;
}

} // namespace

PageTable::PageTable(QObject* parent)
    : QObject(parent)
    , first_block_(new RowModel<PageNavigationRow>(this))
    , second_block_(new RowModel<PageNavigationRow>(this))
{
    first_block_->set_rows(navigation_rows(PageNavigation::first_block));
    second_block_->set_rows(navigation_rows(PageNavigation::second_block));
}

QString PageTable::login_screen()
{
    return kLoginScreen;
}

QString PageTable::two_factor_screen()
{
    return kTwoFactorScreen;
}

QString PageTable::shell_screen()
{
    return kShellScreen;
}

Pages::Page PageTable::page_of(const QString& page_id)
{
    // The match is exact: "kosten" gives Pages::Expenses, "Kosten" gives Pages::Unknown.
    const PageEntry* entry = page_entry(page_id);
    return entry ? entry->page : Pages::Unknown;
}

QString PageTable::id_of(Pages::Page page)
{
    // PageCount (10) fails the range check just as Unknown (-1) does; both give a null string.
    const PageEntry* entry = page_entry(page);
    return entry ? QString(entry->id) : QString();
}

QString PageTable::title_of(const QString& page_id)
{
    const PageEntry* entry = page_entry(page_id);
    return entry ? QString::fromLatin1(entry->title) : QString();
}

} // namespace tellura::app
