#include "app/state/shared_cells.hpp"

#include "core/format/dates.hpp"

namespace tellura::app {

namespace {

YearMonth today_year_month()
{
    const CivilDate today = today_date();
    return YearMonth{static_cast<std::int32_t>(today.year), static_cast<std::uint32_t>(today.month)};
}

} // namespace

SharedCells make_shared_cells()
{
    // One reading of today per cell, in the order the cells are made.
    SharedCells cells;
    cells.dashboard_month = std::make_shared<YearMonthCell>(today_year_month());
    cells.calendar_month = std::make_shared<YearMonthCell>(today_year_month());
    cells.category_list = std::make_shared<CategoryListCell>();
    cells.insights_year = std::make_shared<YearCell>(today_year_month().year);
    cells.overview_year = std::make_shared<YearCell>(today_year_month().year);
    return cells;
}

} // namespace tellura::app
