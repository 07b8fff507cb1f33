/*
 * Checks how a list model turns a whole new list of rows into change signals for just the rows
 * affected, with one set of typed tests run for nine row types. Numbered sample rows feed the
 * models: equal numbers give equal rows, so a test decides which rows differ by choosing the
 * numbers. Signal spies then show which rows were changed, added or removed. Two plain tests cover
 * nested lists as QML reads them and the separate models a window owns.
 */
#include "app/window/main_window.hpp"
#include "app/window/row_list_model.hpp"
#include "app/window/rows.hpp"

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tellura::app;

namespace {

// A distinct row per number n, for every row type of the window.
template <typename Row> Row sample(int n);

QString text(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

template <> TransactionRowData sample(int n)
{
    TransactionRowData row;
    row.description = text("Huur ", n);
    row.amount_text = text("€ ", n);
    // Lies above the 32-bit range: a value cut to 32 bits would turn 2^40 + 5 into 5 and fail the
    // comparison with the field.
    row.id = (qint64(1) << 40) + n;
    row.color = QColor(0xff, 0x57, 0x57);
    row.is_income = n % 2 == 0;
    return row;
}
template <> SavingsGoalRowData sample(int n)
{
    SavingsGoalRowData row;
    row.name_text = text("Doel ", n);
    row.goal_id = n;
    row.progress = float(n) / 10.0f;
    return row;
}
template <> MonthBarData sample(int n)
{
    return MonthBarData{.month_label = text("m", n), .expense_fraction = 0.5f, .income_fraction = float(n)};
}
template <> CategoryBreakdownRowData sample(int n)
{
    CategoryBreakdownRowData row;
    row.name_text = text("Categorie ", n);
    row.bar_fraction = float(n);
    return row;
}
template <> SmartInsightRowData sample(int n)
{
    return SmartInsightRowData{.message_text = text("Inzicht ", n), .accent_color = QColor(0x00, 0xb2, 0xb8)};
}
template <> YearRowData sample(int n)
{
    YearRowData row;
    row.month_index = n;
    row.net_text = text("€ ", n);
    return row;
}
template <> ActivityRowData sample(int n)
{
    ActivityRowData row;
    row.title_text = text("Activiteit ", n);
    return row;
}
template <> CalendarWeekData sample(int n)
{
    CalendarWeekData week;
    // Day numbers run on from week to week: n = 0 gives 1 to 7 and n = 1 gives 8 to 14, so no two
    // weeks are equal.
    for (int day = 0; day < 7; ++day) {
        CalendarDayData cell;
        cell.day_text = QString::number(n * 7 + day + 1);
        cell.net_non_negative = true;
        week.days.append(cell);
    }
    return week;
}
template <> ReceiptGroupData sample(int n)
{
    ReceiptGroupData group;
    // Ids run on in the same way, three to a group: n = 1 gives 3, 4 and 5.
    for (int card = 0; card < 3; ++card) {
        ReceiptCardData data;
        data.title_text = text("Bonnetje ", n * 3 + card);
        data.transaction_id = n * 3 + card;
        group.cards.append(data);
    }
    return group;
}

// Ranges that overlap share equal rows at shifted positions: samples(0, 3) holds 0, 1, 2 and
// samples(1, 3) holds 1, 2, 3, so every position differs.
template <typename Row> QList<Row> samples(int first, int count)
{
    QList<Row> rows;
    for (int i = 0; i < count; ++i)
        rows.append(sample<Row>(first + i));
    return rows;
}

} // namespace

template <typename Row> class RowModelTest : public testing::Test {
};

using RowTypes =
    testing::Types<TransactionRowData, SavingsGoalRowData, MonthBarData, CategoryBreakdownRowData,
                   SmartInsightRowData, YearRowData, ActivityRowData, CalendarWeekData, ReceiptGroupData>;
TYPED_TEST_SUITE(RowModelTest, RowTypes);

TYPED_TEST(RowModelTest, StaysConsistentThroughEveryKindOfReplacement)
{
    RowModel<TypeParam> model;
    // The tester checks the model's signals and indexes as it changes and aborts on an
    // inconsistency, so the calls below need few expectations of their own. They go from empty to
    // three rows, other values at the same count, growth, shrinking, clearing and a refill.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.set_rows(samples<TypeParam>(0, 3));
    model.set_rows(samples<TypeParam>(1, 3));
    model.set_rows(samples<TypeParam>(1, 6));
    model.set_rows(samples<TypeParam>(4, 2));
    model.set_rows({});
    model.set_rows(samples<TypeParam>(0, 1));
    EXPECT_EQ(model.rowCount(), 1);
}

TYPED_TEST(RowModelTest, RoleNamesAreTheFieldNamesAndDataTheFieldValues)
{
    RowModel<TypeParam> model;
    const TypeParam row = sample<TypeParam>(5);
    model.set_rows({row});

    const QMetaObject& meta = TypeParam::staticMetaObject;
    const QHash<int, QByteArray> roles = model.roleNames();
    // Equal counts rule out extra roles; the loop then finds a role for each property by name,
    // with -1 standing for a name that has none.
    ASSERT_EQ(roles.size(), meta.propertyCount());
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty field = meta.property(i);
        const int role = roles.key(field.name(), -1);
        ASSERT_NE(role, -1) << field.name();
        EXPECT_EQ(model.data(model.index(0), role), field.readOnGadget(&row)) << field.name();
    }
}

TYPED_TEST(RowModelTest, EqualCountReplacementUpdatesOnlyTheChangedRowsInPlace)
{
    RowModel<TypeParam> model;
    model.set_rows(samples<TypeParam>(0, 4));

    // The spies start after the first fill, so its insertion is not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy count(&model, &RowListModel::count_changed);

    // The new list is 0, 11, 12, 3: the two changed rows are neighbours and must be reported in
    // one signal spanning rows 1 to 2.
    QList<TypeParam> rows = samples<TypeParam>(0, 4);
    rows[1] = sample<TypeParam>(11);
    rows[2] = sample<TypeParam>(12);
    model.set_rows(rows);

    EXPECT_EQ(reset.count() + inserted.count() + removed.count() + count.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);

    model.set_rows(rows);
    EXPECT_EQ(changed.count(), 1) << "identical rows change nothing";
}

TYPED_TEST(RowModelTest, GrowingAndShrinkingTouchOnlyTheTail)
{
    RowModel<TypeParam> model;
    model.set_rows(samples<TypeParam>(0, 2));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.set_rows(samples<TypeParam>(0, 5));
    ASSERT_EQ(inserted.count(), 1);
    // Arguments 1 and 2 of the signal are the first and last row, both inclusive: growing from two
    // to five rows adds 2 to 4.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 4);
    EXPECT_EQ(changed.count(), 0);

    // Shrinks from five rows to three while each kept position gets the next number, so one call
    // needs both a removal of rows 3 and 4 and a change signal.
    model.set_rows(samples<TypeParam>(1, 3));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 3);
    EXPECT_EQ(removed[0][2].toInt(), 4);
    EXPECT_EQ(changed.count(), 1) << "the three kept rows now hold other values";
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.rows(), samples<TypeParam>(1, 3));
}

TEST(RowModel, NestedListsReachQmlAsListsOfValues)
{
    RowModel<CalendarWeekData> weeks;
    weeks.set_rows({sample<CalendarWeekData>(0)});
    const QVariantList days = weeks.data(weeks.index(0), weeks.roleNames().key("days")).toList();
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days[6].value<CalendarDayData>().day_text, QStringLiteral("7"));

    RowModel<ReceiptGroupData> groups;
    groups.set_rows({sample<ReceiptGroupData>(1)});
    const QVariantList cards = groups.data(groups.index(0), groups.roleNames().key("cards")).toList();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[2].value<ReceiptCardData>().transaction_id, 5);
}

TEST(RowModel, EveryListOfTheWindowIsItsOwnModelStartingEmpty)
{
    MainWindow window{nullptr};
    const QList<RowListModel*> models = window.findChildren<RowListModel*>();
    // A list added to or taken from the window changes this number.
    EXPECT_EQ(models.size(), 18);
    for (RowListModel* model : models) {
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(model->count(), 0);
        EXPECT_FALSE(model->roleNames().isEmpty());
    }
    // Two lists of the same row type: filling one must not show up in the other.
    window.dashboard()->set_due_payments(samples<TransactionRowData>(0, 3));
    EXPECT_EQ(window.dashboard()->due_payments()->count(), 3);
    EXPECT_EQ(window.dashboard()->paid_payments()->count(), 0);
}
