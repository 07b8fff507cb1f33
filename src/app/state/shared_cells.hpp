#pragma once

#include "core/format/budget_month.hpp"
#include "core/records/category.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tellura::app {

// A value shared by the UI thread and the tasks, behind its own lock. The lock is held for one read or one
// replacement only, never across a request.
template <typename T> class LockedCell {
public:
    explicit LockedCell(T value = T())
        : value_(std::move(value))
    {
    }

    T get() const
    {
        std::lock_guard lock(mutex_);
        return value_;
    }

    void set(T value)
    {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }

    // Reads and replaces in one step (month navigation): fn gets the value by reference under the lock.
    template <typename Fn> auto update(Fn&& fn)
    {
        std::lock_guard lock(mutex_);
        return std::forward<Fn>(fn)(value_);
    }

private:
    mutable std::mutex mutex_;
    T value_;
};

using YearMonthCell = LockedCell<YearMonth>;
using YearCell = LockedCell<std::int32_t>;
using CategoryListCell = LockedCell<std::vector<CategoryDto>>;

// The five cells that start-up creates and hands to the handlers and loads that need them.
struct SharedCells {
    std::shared_ptr<YearMonthCell> dashboard_month;
    std::shared_ptr<YearMonthCell> calendar_month;
    std::shared_ptr<CategoryListCell> category_list;
    std::shared_ptr<YearCell> insights_year;
    std::shared_ptr<YearCell> overview_year;
};

// Months start at today's calendar month, years at today's calendar year (today in UTC); the category list
// starts empty.
SharedCells make_shared_cells();

} // namespace tellura::app
