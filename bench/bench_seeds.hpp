#pragma once

// The accounts that the program benchmarks sign in to, seeded into the driver's fake service.

#include "program_bench.hpp"

#include <string>

namespace bench {

// `entries` costs: a fifth recurring, three fifths one-time, a fifth archived (so 10,000 entries give 2,000
// archived ones, the list that "Alles" on the archive tab shows), none of them due in the current month, so
// the dashboard stays small.
inline void seed_costs(BenchService& service, std::int64_t user_id, int entries)
{
    const Today today = Today::now();
    for (int i = 0; i < entries; ++i) {
        tellura::testing::TransactionSeed seed;
        seed.description = "Aankoop " + std::to_string(i + 1) + " bij de winkel";
        seed.amount = 1 + (i % 97) * 0.25;
        const int kind = i % 5;
        // Yearly entries of months before this one and one-time entries of earlier months.
        seed.date = today.months_before(1 + i % 11, 1 + i % 28);
        seed.recurrence = kind == 0 ? "jaarlijks" : "none";
        seed.archived = kind == 4;
        service.add(user_id, std::move(seed));
    }
}

// A month with `payments` due payments: one-time costs dated in the current month and not paid, plus ten
// paid ones.
inline void seed_due_payments(BenchService& service, std::int64_t user_id, int payments)
{
    const Today today = Today::now();
    for (int i = 0; i < payments + 10; ++i) {
        tellura::testing::TransactionSeed seed;
        seed.description = "Betaling " + std::to_string(i + 1);
        seed.amount = 5 + (i % 50);
        seed.date = today.in_month(1 + i % 28);
        if (i >= payments)
            seed.paid_dates = {seed.date};
        service.add(user_id, std::move(seed));
    }
}

} // namespace bench
