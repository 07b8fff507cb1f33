// The page table: every page has one id, a title and a place in the navigation; ids are compared exactly, and
// an id without a page is no page (the host shows the coming-soon card for it, the dispatch loads nothing).
#include "app/support/print_qt.hpp"
#include "app/window/page_table.hpp"
#include "app/window/page_table_qml.hpp"

#include <QSet>
#include <gtest/gtest.h>

using namespace tellura::app;

namespace {

TEST(PageTable, EveryPageHasItsOwnIdAndATitle)
{
    QSet<QString> ids;
    for (const PageEntry& entry : kPageTable) {
        const QString id(entry.id);
        SCOPED_TRACE(id.toStdString());
        EXPECT_FALSE(id.isEmpty());
        EXPECT_FALSE(ids.contains(id));
        ids.insert(id);
        EXPECT_NE(entry.title, nullptr);
        EXPECT_FALSE(PageTable::title_of(id).isEmpty());
        EXPECT_EQ(PageTable::page_of(id), entry.page);
        EXPECT_EQ(PageTable::id_of(entry.page), id);
        EXPECT_EQ(page_entry(id), &entry);
    }
}

TEST(PageTable, AnIdWithoutAPageIsNoPage)
{
    for (const QString& id : {QString(), QStringLiteral("Kosten"), QStringLiteral("kosten "),
                              QStringLiteral("nieuw"), QStringLiteral("login")}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(page_entry(id), nullptr);
        EXPECT_EQ(PageTable::page_of(id), Pages::Unknown);
        EXPECT_EQ(PageTable::title_of(id), QString());
    }
    EXPECT_EQ(page_entry(Pages::Unknown), nullptr);
    EXPECT_EQ(page_entry(Pages::PageCount), nullptr);
    EXPECT_EQ(PageTable::id_of(Pages::Unknown), QString());
}

TEST(PageTable, TheSidebarListsNinePagesInTwoBlocksAndTheProfileBehindTheAccountButton)
{
    PageTable table;
    EXPECT_EQ(table.first_block()->count(), 5);
    EXPECT_EQ(table.second_block()->count(), 4);
    EXPECT_EQ(page_entry(Pages::Profile)->navigation, PageNavigation::account_button);
    EXPECT_EQ(table.first_block()->data(table.first_block()->index(0), Qt::UserRole + 1).toString(),
              QStringLiteral("dashboard"));
}

} // namespace
