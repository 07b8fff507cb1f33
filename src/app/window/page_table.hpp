#pragma once

// The window's pages and screens, each named once. The sidebar, the page titles, the page host and the
// page-load dispatch all read this table; a new page is one entry here, one enumerator in Pages::Page and its
// component in the page host. `page` and `screen` stay texts in the window contract; the ids below are those
// texts.
//
// This header carries no Qt meta-object macro: the QML module's translation update reads it for the titles.

#include "app/window/page_id.hpp"

#include <QLatin1String>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>

namespace tellura::app {

// What showing a page starts: a load of its data, or nothing.
enum class PageLoad {
    none,
    transactions, // the one list behind the costs and income pages
    savings_goals,
    insights,
    receipts,
    year_overview,
    calendar,
    activity,
};

// Where the sidebar lists a page: in its first or second block of entries, or behind the account button.
enum class PageNavigation { first_block, second_block, account_button };

struct PageEntry {
    Pages::Page page;
    QLatin1String id;
    const char* title; // the source text of the title in the "PageTitles" context
    QLatin1String icon;
    // The Theme colour of the entry's icon in the sidebar.
    QLatin1String tint;
    PageNavigation navigation;
    PageLoad load;
};

// In the sidebar's order.
inline constexpr std::array<PageEntry, 10> kPageTable{{
    {Pages::Dashboard, QLatin1String("dashboard"), QT_TRANSLATE_NOOP("PageTitles", "Dashboard"),
     QLatin1String("house-fill"), QLatin1String("accent"), PageNavigation::first_block, PageLoad::none},
    {Pages::Income, QLatin1String("inkomsten"), QT_TRANSLATE_NOOP("PageTitles", "Inkomsten"),
     QLatin1String("arrow-down-left-circle-fill"), QLatin1String("income"), PageNavigation::first_block,
     PageLoad::transactions},
    {Pages::Expenses, QLatin1String("kosten"), QT_TRANSLATE_NOOP("PageTitles", "Kosten"),
     QLatin1String("arrow-up-right-circle-fill"), QLatin1String("expense"), PageNavigation::first_block,
     PageLoad::transactions},
    {Pages::Insights, QLatin1String("inzicht"), QT_TRANSLATE_NOOP("PageTitles", "Inzichten"),
     QLatin1String("graph-up-arrow"), QLatin1String("warning"), PageNavigation::first_block,
     PageLoad::insights},
    {Pages::Calendar, QLatin1String("kalender"), QT_TRANSLATE_NOOP("PageTitles", "Kalender"),
     QLatin1String("calendar3"), QLatin1String("calendarColor"), PageNavigation::first_block,
     PageLoad::calendar},
    {Pages::Savings, QLatin1String("sparen"), QT_TRANSLATE_NOOP("PageTitles", "Sparen"),
     QLatin1String("piggy-bank-fill"), QLatin1String("income"), PageNavigation::second_block,
     PageLoad::savings_goals},
    {Pages::Receipts, QLatin1String("bonnetjes"), QT_TRANSLATE_NOOP("PageTitles", "Bonnetjes"),
     QLatin1String("receipt"), QLatin1String("receiptsColor"), PageNavigation::second_block,
     PageLoad::receipts},
    {Pages::YearOverview, QLatin1String("jaar"), QT_TRANSLATE_NOOP("PageTitles", "Jaaroverzicht"),
     QLatin1String("calendar-range"), QLatin1String("expense"), PageNavigation::second_block,
     PageLoad::year_overview},
    {Pages::Activity, QLatin1String("activiteiten"), QT_TRANSLATE_NOOP("PageTitles", "Activiteiten"),
     QLatin1String("clock-history"), QLatin1String("activityColor"), PageNavigation::second_block,
     PageLoad::activity},
    {Pages::Profile, QLatin1String("profiel"), QT_TRANSLATE_NOOP("PageTitles", "Profiel"),
     QLatin1String("person-circle"), QLatin1String("accent"), PageNavigation::account_button, PageLoad::none},
}};

// The entry of a page id, compared exactly ("Kosten" is no page); none for an unknown id.
inline const PageEntry* page_entry(QStringView id)
{
    for (const PageEntry& entry : kPageTable) {
        if (id == entry.id)
            return &entry;
    }
    return nullptr;
}

// Each page's entry sits at its own enumerator, so that a page's entry is one look-up and no page lacks one.
constexpr bool page_table_follows_the_enumeration()
{
    for (std::size_t i = 0; i < kPageTable.size(); ++i) {
        if (kPageTable[i].page != static_cast<Pages::Page>(i))
            return false;
    }
    return true;
}
static_assert(page_table_follows_the_enumeration(), "the entries follow the order of Pages::Page");
static_assert(kPageTable.size() == std::size_t(Pages::PageCount), "every page has an entry");

// None for Pages::Unknown (or any value that is no page).
inline const PageEntry* page_entry(Pages::Page page)
{
    return page >= 0 && std::size_t(page) < kPageTable.size() ? &kPageTable[std::size_t(page)] : nullptr;
}

// The screens of the window (SessionState::screen): the two sign-in steps and the signed-in shell.
inline constexpr QLatin1String kLoginScreen("login");
inline constexpr QLatin1String kTwoFactorScreen("twofactor");
inline constexpr QLatin1String kShellScreen("dashboard");

} // namespace tellura::app
