#pragma once

#include "core/records/forecast.hpp"

#include <vector>

namespace tellura::app {

// The first entry for a month number (1 to 12), or none. The service normally sends twelve entries, January
// first, but a chart or a table must not shift when it leaves one out or repeats one.
inline const MonthBucket* month_bucket_of(const std::vector<MonthBucket>& months, int month_number)
{
    for (const MonthBucket& bucket : months) {
        if (bucket.month == month_number)
            return &bucket;
    }
    return nullptr;
}

} // namespace tellura::app
