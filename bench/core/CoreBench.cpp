// Reading, writing and converting typical amounts, each beside the C library doing the nearest
// thing (strtod, snprintf("%.2f")), with the ratio of the two printed at the end.

#include "AmountText.h"
#include "ConvertAction.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// The comma is the decimal mark in the French texts below; none of them carries a group mark.
const NumberSeparators kFrench{",", "\u202F"};

// What people type: whole amounts, cents, a few large or small ones.
constexpr std::array<const char *, 10> kFrenchTexts{
    "100", "15,24", "1234,56", "0,5", "655,957", "99999,99", "12", "7,5", "250000", "0,01"};
// The same ten amounts in the same order as kFrenchTexts, with a point, because strtod in the
// default C locale stops at a comma: "15,24" would read as 15.
constexpr std::array<const char *, 10> kCTexts{"100",      "15.24", "1234.56", "0.5",    "655.957",
                                               "99999.99", "12",    "7.5",     "250000", "0.01"};
// Some values have more than two decimals, so that rounding has work to do: 15.244901723741 is
// written by "%.2f" as 15.24.
constexpr std::array<double, 10> kValues{
    100.0, 15.244901723741, 1234.5678, 0.5, 655.957, 99999.994, 12.0, 7.5, 2.5e5, 0.01};

// Must stay equal to the francs rate in ConversionDirection.cpp, or the two conversion benchmarks
// no longer compute the same thing.
constexpr double kFrancsRate = 6.55957;

// One iteration reads all ten texts. DoNotOptimize makes each result count as used, so the
// compiler cannot drop the call that is being timed.
void ParseAmountBench(benchmark::State &state) {
    for (auto _ : state) {
        for (const char *text : kFrenchTexts) {
            benchmark::DoNotOptimize(ParseAmount(text, kFrench));
        }
    }
    // Counts amounts, not passes: the items rate is per amount, while the reported time is for a
    // pass of ten.
    state.SetItemsProcessed(state.iterations() * kFrenchTexts.size());
}

void StrtodBaseline(benchmark::State &state) {
    for (auto _ : state) {
        for (const char *text : kCTexts) {
            benchmark::DoNotOptimize(std::strtod(text, nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * kCTexts.size());
}

void FormatAmountBench(benchmark::State &state) {
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(FormatAmount(value, kFrench));
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues.size());
}

void SnprintfBaseline(benchmark::State &state) {
    for (auto _ : state) {
        for (const double value : kValues) {
            // The longest text here, "250000.00", takes 10 bytes with its terminator.
            char text[32];
            // NOLINTNEXTLINE(cert-err33-c): a yardstick as plain C writes it; every value fits.
            std::snprintf(text, sizeof text, "%.2f", value);
            // FormatAmount returns a std::string, so the baseline builds one too and pays for it.
            benchmark::DoNotOptimize(std::string(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues.size());
}

// Times the whole path from text to text: reading, scaling by the rate, formatting and building
// the two currency marks.
void ConvertAmountBench(benchmark::State &state) {
    for (auto _ : state) {
        for (const char *text : kFrenchTexts) {
            benchmark::DoNotOptimize(
                ConvertAmount(text, ConversionDirection::EurosToFrancs, kFrench));
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrenchTexts.size());
}

// The same steps in plain double arithmetic: "100" becomes 655.957, then "655.96".
void ConvertBaseline(benchmark::State &state) {
    for (auto _ : state) {
        for (const char *text : kCTexts) {
            char result[32];
            // NOLINTNEXTLINE(cert-err33-c): a yardstick as plain C writes it; every value fits.
            std::snprintf(result, sizeof result, "%.2f", std::strtod(text, nullptr) * kFrancsRate);
            benchmark::DoNotOptimize(std::string(result));
        }
    }
    state.SetItemsProcessed(state.iterations() * kCTexts.size());
}

// Each benchmark is registered under its function's name, and main looks the times up by those
// same strings; a renamed function must be renamed there too, or its ratio silently disappears.
BENCHMARK(ParseAmountBench);
BENCHMARK(StrtodBaseline);
BENCHMARK(FormatAmountBench);
BENCHMARK(SnprintfBaseline);
BENCHMARK(ConvertAmountBench);
BENCHMARK(ConvertBaseline);

// Shows the runs as usual and keeps each one's CPU time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a saved result reads plainly.
    RatioReporter()
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !Failed(run)) {
                m_cpuTimes[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
    }

    // Prints nothing when either time is missing, for example when a filter left one benchmark
    // out. A ratio above 1 means that ours takes longer.
    void PrintRatio(const std::string &ours, const std::string &baseline) const {
        const auto oursTime = m_cpuTimes.find(ours);
        const auto baselineTime = m_cpuTimes.find(baseline);
        if (oursTime == m_cpuTimes.end() || baselineTime == m_cpuTimes.end()) {
            return;
        }
        std::printf("ratio %-18s / %-16s %5.2f\n", ours.c_str(), baseline.c_str(),
                    oursTime->second / baselineTime->second);
    }

private:
    // Google Benchmark 1.8 turned the flag error_occurred into skipped, which also tells why.
    template <typename R>
    static bool Failed(const R &run) {
        if constexpr (requires { run.skipped; }) {
            return run.skipped != decltype(run.skipped){};
        } else {
            return run.error_occurred;
        }
    }

    std::map<std::string, double> m_cpuTimes;
};

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (std::fflush(stdout) != 0) {
        return 1;
    }
    reporter.PrintRatio("ParseAmountBench", "StrtodBaseline");
    reporter.PrintRatio("FormatAmountBench", "SnprintfBaseline");
    reporter.PrintRatio("ConvertAmountBench", "ConvertBaseline");
    return 0;
}
