// The window of rows that long lists give items to: which rows it holds, which entries report a change when
// it moves or its list changes, and that another list of the same rows keeps the entries.
#include "app/window/row_list_model.hpp"
#include "app/window/rows.hpp"
#include "ui/items/row_window_model.hpp"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <set>

using tellura::app::RowModel;
using tellura::app::TransactionRowData;
using tellura::ui::RowWindowModel;

namespace {

QList<TransactionRowData> numbered(int count, const QString& prefix = QStringLiteral("rij"))
{
    QList<TransactionRowData> rows;
    for (int i = 0; i < count; ++i) {
        TransactionRowData row;
        row.id = i;
        row.description = prefix + QString::number(i);
        rows.append(row);
    }
    return rows;
}

std::set<int> rows_held(const RowWindowModel& window)
{
    std::set<int> rows;
    for (int entry = 0; entry < window.rowCount(); ++entry) {
        const int row = window.sourceRow(entry);
        EXPECT_EQ(row % window.rowCount(), entry) << "entry " << entry << " holds row " << row;
        rows.insert(row);
    }
    return rows;
}

// The entries that reported a change, one per index of each dataChanged range.
std::set<int> changed_entries(const QSignalSpy& spy)
{
    std::set<int> entries;
    for (const QList<QVariant>& signal : spy)
        for (int e = signal[0].toModelIndex().row(); e <= signal[1].toModelIndex().row(); ++e)
            entries.insert(e);
    return entries;
}

int role_of(const RowWindowModel& window, const QByteArray& name)
{
    return window.roleNames().key(name, -1);
}

TEST(RowWindowModel, HoldsTheRowsAskedForAndMovesByRefillingOnlyTheEntriesThatLeft)
{
    RowModel<TransactionRowData> list;
    list.set_rows(numbered(100));
    RowWindowModel window;
    window.setSource(&list);
    window.setLength(5);
    window.setStart(10);
    EXPECT_EQ(rows_held(window), (std::set<int>{10, 11, 12, 13, 14}));
    const QModelIndex first = window.index(10 % 5);
    EXPECT_EQ(window.data(first, role_of(window, "row_index")).toInt(), 10);
    EXPECT_EQ(window.data(first, role_of(window, "description")).toString(), QStringLiteral("rij10"));

    struct Case {
        const char* name;
        int start;
        std::set<int> held;
        std::set<int> changed;
    };
    const Case cases[] = {
        {"two rows down", 12, {12, 13, 14, 15, 16}, {0, 1}},
        {"one row up", 11, {11, 12, 13, 14, 15}, {1}},
        {"a jump", 50, {50, 51, 52, 53, 54}, {0, 1, 2, 3, 4}},
        {"past the end stops at the last rows", 98, {95, 96, 97, 98, 99}, {0, 1, 2, 3, 4}},
        {"before the start", -3, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        QSignalSpy changed(&window, &QAbstractItemModel::dataChanged);
        window.setStart(c.start);
        EXPECT_EQ(rows_held(window), c.held) << c.name;
        EXPECT_EQ(changed_entries(changed), c.changed) << c.name;
    }
}

TEST(RowWindowModel, FollowsItsListAndKeepsItsEntriesForAnotherListOfTheSameRows)
{
    RowModel<TransactionRowData> list;
    list.set_rows(numbered(100));
    RowWindowModel window;
    window.setSource(&list);
    window.setStart(20);
    window.setLength(4);

    // A change inside the window reaches the entry of that row; one outside reaches none.
    QSignalSpy changed(&window, &QAbstractItemModel::dataChanged);
    QList<TransactionRowData> edited = numbered(100);
    edited[21].description = QStringLiteral("nieuw");
    list.set_rows(edited);
    EXPECT_EQ(changed_entries(changed), (std::set<int>{21 % 4}));
    EXPECT_EQ(window.data(window.index(21 % 4), role_of(window, "description")).toString(),
              QStringLiteral("nieuw"));
    changed.clear();
    edited[70].description = QStringLiteral("elders");
    list.set_rows(edited);
    EXPECT_TRUE(changed_entries(changed).empty());

    // A shorter list: fewer entries, the window moved back onto it.
    QSignalSpy removed(&window, &QAbstractItemModel::rowsRemoved);
    list.set_rows(numbered(3));
    EXPECT_EQ(window.rowCount(), 3);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(rows_held(window), (std::set<int>{0, 1, 2}));

    // Another list of the same row type: the entries stay (no reset) and show its rows.
    RowModel<TransactionRowData> other;
    other.set_rows(numbered(10, QStringLiteral("ander")));
    QSignalSpy reset(&window, &QAbstractItemModel::modelReset);
    window.setSource(&other);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(window.rowCount(), 4);
    EXPECT_EQ(window.data(window.index(0), role_of(window, "description")).toString(),
              QStringLiteral("ander8"));

    window.setSource(nullptr);
    EXPECT_EQ(window.rowCount(), 0);
}

} // namespace
