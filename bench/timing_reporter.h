// The benchmarks' reporter: prints the usual table and keeps each benchmark's time per
// iteration (in the benchmark's own unit), so that a benchmark's main can report its
// ratio against the baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv {

class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    // The time per iteration of a benchmark that ran; nothing for one that did not.
    std::optional<double> time(const std::string& name) const {
        auto it = times_.find(name);
        if (it == times_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, double> times_;
};

// A benchmark program's main: runs the benchmarks asked for, then, when both ran, prints
// `what` with the measured time, the baseline's time and their ratio.
inline int runAgainstBaseline(int argc, char** argv, const std::string& baseline, const std::string& measured,
                              const std::string& what) {
    benchmark::Initialize(&argc, argv);
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto base = reporter.time(baseline), run = reporter.time(measured);
    if (base && run) std::printf("\n%s %.1f, baseline %.1f, ratio %.2f\n", what.c_str(), *run, *base, *run / *base);
    benchmark::Shutdown();
    return 0;
}

}  // namespace kv
