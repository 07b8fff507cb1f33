// Decoding a large transaction list: the strict decoder against the library's own DOM parse of the same
// body, so a slow decoder shows up as a ratio rather than an absolute time that depends on the machine. The
// ratio (strict decode time over DOM parse time, per repetition's mean when repeated) is printed last.

#include "core/json/strict_decoder.hpp"
#include "core/records/transaction.hpp"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr int transaction_count = 10'000;

std::string two_digits(int value)
{
    char text[2] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    return std::string(text, 2);
}

std::string make_transaction_list(int count)
{
    static const char* const intervals[] = {"none", "maandelijks", "wekelijks", "kwartaal", "jaarlijks"};
    static const char* const categories[] = {"Wonen", "Boodschappen", "Vervoer", "Abonnementen", "Zorg"};
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const int month = static_cast<int>(next() % 12) + 1;
        const int day = static_cast<int>(next() % 28) + 1;
        const std::string date = "2024-" + two_digits(month) + "-" + two_digits(day);
        nlohmann::json tx = {
            {"id", 100000 + i},
            {"type", next() % 4 == 0 ? "income" : "expense"},
            {"description", "Omschrijving van post " + std::to_string(i)},
            {"amount", static_cast<double>(next() % 100000) / 100.0},
            {"date", date},
            {"displayDate", date},
            {"recurrenceInterval", intervals[next() % 5]},
            {"status", next() % 2 == 0 ? "paid" : "open"},
            {"paid", next() % 2},
            {"categoryId", next() % 20},
            {"categoryName", categories[next() % 5]},
            {"categoryColor", "#00b2b8"},
            {"costType", "normaal"},
            {"isIncasso", next() % 2},
            {"isArchived", nullptr},
            {"startDate", "2023-01-01"},
            {"receiptPath", nullptr},
            {"createdAt", "2024-01-01T12:00:00Z"}, // unknown keys are part of real answers too
            {"userId", 7},
        };
        list.push_back(std::move(tx));
    }
    return list.dump();
}

const std::string& body()
{
    static const std::string text = make_transaction_list(transaction_count);
    return text;
}

void BM_StrictDecodeTransactionList(benchmark::State& state)
{
    const std::string& text = body();
    for (auto _ : state) {
        auto result = tellura::json::decode_list<tellura::TransactionDto>(text);
        if (!result.ok() || result.value().size() != transaction_count) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_StrictDecodeTransactionList)->Unit(benchmark::kMillisecond);

void BM_NlohmannDomParseTransactionList(benchmark::State& state)
{
    const std::string& text = body();
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_NlohmannDomParseTransactionList)->Unit(benchmark::kMillisecond);

// The console report as usual, keeping each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the report usually ends up in a log or a note.
    RatioReporter()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean") {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    void print_ratio() const
    {
        const auto strict = times_.find("BM_StrictDecodeTransactionList");
        const auto dom = times_.find("BM_NlohmannDomParseTransactionList");
        if (strict == times_.end() || dom == times_.end() || !(dom->second > 0)) {
            return;
        }
        std::printf("strict decode / nlohmann DOM parse: %.2f\n", strict->second / dom->second);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratio();
    benchmark::Shutdown();
    return 0;
}
