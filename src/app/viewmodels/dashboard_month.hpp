#pragma once

#include "app/window/rows.hpp"
#include "core/format/budget_month.hpp"
#include "core/format/dates.hpp"
#include "core/records/transaction.hpp"

#include <QList>
#include <QString>
#include <cstdint>
#include <string>

namespace tellura::app {

// The dashboard's month header for the budget month it shows.
struct DashboardHeader {
    int month_index = 0; // 0..11, the month the header names
    QString year_text;
    bool is_current_month = false; // the budget month is today's calendar month
};

DashboardHeader build_dashboard_header(const YearMonth& shown, const CivilDate& today);

// The summary cards and payment lists of one month of entries.
struct DashboardMonthView {
    QString period_text;
    QString income_total_text;
    QString spent_total_text;
    QString due_total_text;
    QString available_text;
    int due_count = 0;
    int savings_rate = 0;
    bool has_income = false;
    bool available_negative = false;
    QList<TransactionRowData> due_payments;  // unpaid expenses, oldest first
    QList<TransactionRowData> paid_payments; // paid expenses, oldest first
    QList<TransactionRowData> expense_rows;  // every expense, newest first
    QList<TransactionRowData> income_rows;   // every income entry, newest first
};

// Every entry of the month counts: archived and recurring ones are the service's business.
DashboardMonthView build_dashboard_month_view(const TransactionListResponse& month);

// "25 feb – 24 mrt" for a budget period that does not start on the 1st; empty for calendar months or when
// the service did not say where the period lies.
std::string dashboard_period_text(const TransactionListResponse& month);

// What is left of the income, in whole percent (halves away from zero), kept within -999..999 so that a
// tiny income cannot blow the card up; 0 without income.
std::int32_t savings_rate_percent(double income, double available);

} // namespace tellura::app
