// Runs the demo inventory report (a text cell, three numeric cells with "$" and ","
// pictures, a storage cell, a sort by name and a report total) over an inventory file of
// 999 records: the report and its compiled file are read, the data file is read, and the
// printout is made. The baseline, measured in the same run, reads the same data file once
// record by record as the store's programs read it, each record's fields taken by data
// number; the ratio is what running the report adds to reading its file.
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
#include "store/record_file.h"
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

void BM_ReadTheFileOnce(benchmark::State& state) {
    Files& f = files();
    const FieldTable& table = fieldTableFor(DataFileCode::Inventory);
    for (auto _ : state) {
        RecordFile file(f.files, f.data(), table.recordLength(), RecordAccess::ReadOnly);
        double sum = 0;
        for (int n = 1; n <= file.count(); ++n) {
            Record r(table, file.read(n));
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

BENCHMARK(BM_ReadTheFileOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunTheReport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    return kv::runAgainstBaseline(argc, argv, "BM_ReadTheFileOnce", "BM_RunTheReport",
                                  "report over " + std::to_string(kv::Records) +
                                      " records against reading the file once (us):");
}
