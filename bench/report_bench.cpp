// Runs the demo inventory report (a text cell, three numeric cells with "$" and ","
// pictures, a storage cell, a sort by name and a report total) over an inventory file of
// 999 records: the report and its compiled file are read, the data file is read, and the
// printout is made. The baseline, measured in the same run, is the floor of that work: the
// report's two files and the data file each read whole once, as the run reads them, and
// each record's fields taken by data number; the ratio is what running the report adds.
#include <benchmark/benchmark.h>

#include "timing_reporter.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "reports/compiler/compiled_report.h"
#include "reports/editor/template_file.h"
#include "reports/runner/report_definition.h"
#include "reports/runner/report_run.h"
#include "store/record.h"
#include "tools/lib/demo_reports.h"
#include "tools/lib/store_builders.h"

namespace kv {
namespace {

constexpr int Records = 999;

struct Files {
    std::string folder;
    PosixFileSystem files;

    Files() {
        char name[] = "/tmp/kv-report-bench-XXXXXX";
        folder = std::string(mkdtemp(name)) + "/";
        std::vector<InventoryItem> items;
        for (int i = 1; i <= Records; ++i) {
            InventoryItem item = makeInventoryItem({"ITEM " + std::to_string((i * 7919) % 1000), "LB", "OZ", 16, {},
                                                    static_cast<float>(i % 50) + 0.25f});
            item.fields().setSingle(55, static_cast<float>(i % 300) * 1.5f);
            items.push_back(item);
        }
        writeRecords(files, data(), items);
        ReportTemplate report = demoReports().front().report;
        saveTemplate(files, folder + "STOCKUSE.RPT", report);
        files.replaceContent(folder + "STOCKUSE.PRE", compiledReportText(compiledReportLines(report, storeDictionary(), "")));
    }
    ~Files() { std::filesystem::remove_all(folder); }
    std::string data() const { return folder + "KVDINVT.1"; }
};

Files& files() {
    static Files f;
    return f;
}

void BM_ReadTheFilesOnce(benchmark::State& state) {
    Files& f = files();
    const FieldTable& table = fieldTableFor(DataFileCode::Inventory);
    const auto length = static_cast<std::size_t>(table.recordLength());
    for (auto _ : state) {
        std::string report = f.files.readAll(f.folder + "STOCKUSE.RPT") + f.files.readAll(f.folder + "STOCKUSE.PRE");
        benchmark::DoNotOptimize(report);
        const std::string data = f.files.readAll(f.data());
        double sum = 0;
        for (std::size_t at = 0; at + length <= data.size(); at += length) {
            Record r(table, data.substr(at, length));
            sum += r.number(43) + r.number(55) + static_cast<double>(r.text(1).size());
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_RunTheReport(benchmark::State& state) {
    Files& f = files();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string message;
        auto report = loadReportDefinition(f.files, f.folder, "STOCKUSE", message);
        if (!report) state.SkipWithError(message.c_str());
        ReportOutput out = runReport(*report, f.files.readAll(f.data()));
        bytes = out.bytes.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["printout bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_ReadTheFilesOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunTheReport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    return kv::runAgainstBaseline(argc, argv, "BM_ReadTheFilesOnce", "BM_RunTheReport",
                                  "report over " + std::to_string(kv::Records) +
                                      " records against reading its files once (us):");
}
