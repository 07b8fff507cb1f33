#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tellura::app {

// The pages of the shell, for C++ and QML alike (Pages.Expenses); page_table.hpp gives each its id, title,
// icon and load.
namespace Pages {
Q_NAMESPACE
QML_ELEMENT

enum Page {
    Unknown = -1, // an id without a page: the host shows the coming-soon page
    Dashboard,
    Income,
    Expenses,
    Insights,
    Calendar,
    Savings,
    Receipts,
    YearOverview,
    Activity,
    Profile,
    PageCount // not a page: the number of pages
};
Q_ENUM_NS(Page)
} // namespace Pages

} // namespace tellura::app
