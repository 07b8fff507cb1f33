#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The row types of the window's lists. Each is a plain struct; its Q_PROPERTYs name the fields, and those
// names are the role names that the pages read (see RowModel). Ids are 64-bit: the service's ids are, and a
// QML number carries every id up to 2^53 exactly.

// One field of a row: a public member and the property that exposes it under the same name.
#define TELLURA_ROW_FIELD(Type, name)                                                                        \
    Q_PROPERTY(Type name MEMBER name FINAL)                                                                  \
public:                                                                                                      \
    Type name{};

namespace tellura::app {

// One row of every transaction and payment list.
struct TransactionRowData {
    Q_GADGET
    TELLURA_ROW_FIELD(QString, amount_text)
    TELLURA_ROW_FIELD(QString, badge_text)
    TELLURA_ROW_FIELD(QString, date)
    TELLURA_ROW_FIELD(QString, date_text)
    TELLURA_ROW_FIELD(QString, recurrence_text)
    TELLURA_ROW_FIELD(QString, date_line)
    TELLURA_ROW_FIELD(QString, description)
    TELLURA_ROW_FIELD(QColor, color)
    TELLURA_ROW_FIELD(qint64, id)
    TELLURA_ROW_FIELD(int, recurrence_index)
    TELLURA_ROW_FIELD(QColor, palette_color)
    TELLURA_ROW_FIELD(bool, is_savings)
    TELLURA_ROW_FIELD(bool, has_receipt)
    TELLURA_ROW_FIELD(bool, is_direct_debit)
    TELLURA_ROW_FIELD(bool, is_paid)
    TELLURA_ROW_FIELD(bool, is_income)
    TELLURA_ROW_FIELD(bool, is_one_time)
public:
    bool operator==(const TransactionRowData&) const = default;
};

// One savings goal card.
struct SavingsGoalRowData {
    Q_GADGET
    TELLURA_ROW_FIELD(QString, amounts_text)
    TELLURA_ROW_FIELD(QString, current_text)
    TELLURA_ROW_FIELD(QString, deadline_text)
    TELLURA_ROW_FIELD(QString, name_text)
    TELLURA_ROW_FIELD(QString, percent_text)
    TELLURA_ROW_FIELD(QString, target_text)
    TELLURA_ROW_FIELD(QColor, accent_color)
    TELLURA_ROW_FIELD(qint64, goal_id)
    TELLURA_ROW_FIELD(float, progress)
    TELLURA_ROW_FIELD(bool, is_completed)
    TELLURA_ROW_FIELD(bool, is_overdue)
public:
    bool operator==(const SavingsGoalRowData&) const = default;
};

// One month of the insights bar chart.
struct MonthBarData {
    Q_GADGET
    TELLURA_ROW_FIELD(QString, month_label)
    TELLURA_ROW_FIELD(float, expense_fraction)
    TELLURA_ROW_FIELD(float, income_fraction)
public:
    bool operator==(const MonthBarData&) const = default;
};

// One category of the insights breakdown.
struct CategoryBreakdownRowData {
    Q_GADGET
    TELLURA_ROW_FIELD(QString, amount_text)
    TELLURA_ROW_FIELD(QString, name_text)
    TELLURA_ROW_FIELD(QColor, bar_color)
    TELLURA_ROW_FIELD(float, bar_fraction)
public:
    bool operator==(const CategoryBreakdownRowData&) const = default;
};

// One insight of the service.
struct SmartInsightRowData {
    Q_GADGET
    TELLURA_ROW_FIELD(QString, message_text)
    TELLURA_ROW_FIELD(QColor, accent_color)
public:
    bool operator==(const SmartInsightRowData&) const = default;
};

// One month of the year overview table.
struct YearRowData {
    Q_GADGET
    TELLURA_ROW_FIELD(QString, expenses_text)
    TELLURA_ROW_FIELD(QString, income_text)
    TELLURA_ROW_FIELD(QString, net_text)
    TELLURA_ROW_FIELD(QString, saved_text)
    TELLURA_ROW_FIELD(int, month_index)
    TELLURA_ROW_FIELD(bool, net_non_negative)
public:
    bool operator==(const YearRowData&) const = default;
};

// One day cell of the calendar. A blank cell (before the 1st, after the last day) has empty texts and only
// net_non_negative set.
struct CalendarDayData {
    Q_GADGET
    QML_VALUE_TYPE(calendar_day)
    TELLURA_ROW_FIELD(QString, amount_text)
    TELLURA_ROW_FIELD(QString, day_text)
    TELLURA_ROW_FIELD(bool, has_entries)
    TELLURA_ROW_FIELD(bool, has_expense_due)
    TELLURA_ROW_FIELD(bool, has_expenses)
    TELLURA_ROW_FIELD(bool, has_income)
    TELLURA_ROW_FIELD(bool, is_today)
    TELLURA_ROW_FIELD(bool, net_non_negative)
public:
    bool operator==(const CalendarDayData&) const = default;
};

// One row of calendar_days: a week of seven days, Monday first. QML reads `days` as a list of calendar_day.
struct CalendarWeekData {
    Q_GADGET
    Q_PROPERTY(QVariantList days READ days_for_qml)
public:
    QList<CalendarDayData> days;

    QVariantList days_for_qml() const;
    bool operator==(const CalendarWeekData&) const = default;
};

// One receipt card; a filler card (to complete the last group) has empty texts, no picture and id 0.
struct ReceiptCardData {
    Q_GADGET
    QML_VALUE_TYPE(receipt_card)
    TELLURA_ROW_FIELD(QString, amount_text)
    TELLURA_ROW_FIELD(QString, meta_text)
    TELLURA_ROW_FIELD(QString, title_text)
    TELLURA_ROW_FIELD(QImage, picture)
    TELLURA_ROW_FIELD(qint64, transaction_id)
    TELLURA_ROW_FIELD(bool, has_picture)
    TELLURA_ROW_FIELD(bool, is_pdf)
public:
    bool operator==(const ReceiptCardData&) const = default;
};

// One row of receipt_groups: three cards side by side. QML reads `cards` as a list of receipt_card.
struct ReceiptGroupData {
    Q_GADGET
    Q_PROPERTY(QVariantList cards READ cards_for_qml)
public:
    QList<ReceiptCardData> cards;

    QVariantList cards_for_qml() const;
    bool operator==(const ReceiptGroupData&) const = default;
};

// One entry of the activity feed.
struct ActivityRowData {
    Q_GADGET
    TELLURA_ROW_FIELD(QString, byline_text)
    TELLURA_ROW_FIELD(QString, detail_text)
    TELLURA_ROW_FIELD(QString, title_text)
    TELLURA_ROW_FIELD(QColor, accent_color)
public:
    bool operator==(const ActivityRowData&) const = default;
};

} // namespace tellura::app
