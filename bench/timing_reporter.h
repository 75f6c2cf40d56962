// The benchmarks' reporter: prints the usual table and keeps each benchmark's time per
// iteration (in the benchmark's own unit), so that a benchmark's main can report its
// ratio against the baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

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

}  // namespace kv
