// Posts a store at the file limits: 999 sales items all with pending figures, 999
// inventory items, 999 recipes of 20 lines (each with a sub-recipe line), 999 sub-recipes
// of 20 lines and 999 batches, in one save. The baseline, measured in the same run, is the
// floor of that file work: every record of the five files read once, and what the posting
// writes (every sales item and inventory record, one financial total) written once, a
// record per read or write as the posting does it, with one sync per file written; the
// ratio is what the posting's rules add (goal: at most 2).
#include <benchmark/benchmark.h>

#include "timing_reporter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sales/posting/posting_save.h"
#include "store/all_records.h"
#include "store/financial_total.h"
#include "tools/lib/store_builders.h"

namespace kv {
namespace {

constexpr int Limit = 999;

std::vector<LinePlan> lines(int seed, bool withSubRecipe) {
    std::vector<LinePlan> out;
    for (int k = 0; k < 20; ++k) out.push_back({(seed * 7 + k * 13) % Limit + 1, 0.25 + 0.125 * (k % 4)});
    if (withSubRecipe) out[19] = {-((seed % Limit) + 1), 1.5};
    return out;
}

struct Store {
    std::string folder;
    PosixFileSystem files;
    std::string items;

    Store() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv-posting-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern + "/";
        std::vector<InventoryItem> inventory;
        std::vector<Recipe> recipes;
        std::vector<SubRecipe> subRecipes;
        std::vector<BatchRecipe> batches;
        std::vector<SalesItem> sales;
        for (int n = 1; n <= Limit; ++n) {
            inventory.push_back(makeInventoryItem(
                {"ITEM " + std::to_string(n), "LB", "OZ", 16, {{10.0f + float(n % 7), 8}, {12.0f, 10}}}));
            recipes.push_back(makeRecipe("RECIPE " + std::to_string(n), lines(n, true)));
            subRecipes.push_back(makeSubRecipe("SUB " + std::to_string(n), lines(n + 1, false)));
            // A yield well above the ingredients' total keeps chained batch costs from growing.
            batches.push_back(makeBatchRecipe(n, 40.0f, lines(n + 2, false)));
            sales.push_back(makeSalesItem({"SALE " + std::to_string(n), 4.5f, n, 1, 0, " ", {12, 1, 2, 0, 0}}));
        }
        writeRecords(files, path("KVDINVT.1"), inventory);
        writeRecords(files, path("KVDRECP.1"), recipes);
        writeRecords(files, path("KVDSRECP.1"), subRecipes);
        writeRecords(files, path("KVDBRECP.1"), batches);
        items = fileContent(sales);
        resetItems();
    }
    ~Store() { std::filesystem::remove_all(folder); }
    std::string path(std::string_view name) const { return folder + std::string(name); }
    // Every item pending again, as before the first posting.
    void resetItems() { files.replaceContent(path("KVDITEM.1"), items); }
};

Store& store() {
    static Store s;
    return s;
}

// Reads every record of the file once, one read per record, as the posting reads them.
template <class View>
std::vector<View> readEveryRecord(Store& s, std::string_view name) {
    ViewFile<View> file(s.files, s.path(name));
    return allRecords(file);
}

// Writes every record once, one write per record, and makes them durable.
template <class View>
void writeEveryRecord(Store& s, std::string_view name, const std::vector<View>& records) {
    ViewFile<View> file(s.files, s.path(name));
    for (size_t n = 0; n < records.size(); ++n) file.write(static_cast<int>(n + 1), records[n]);
    file.file().sync();
}

void BM_TheFloorOfTheFileWork(benchmark::State& state) {
    Store& s = store();
    const std::string total(FinancialTotal().bytes());
    for (auto _ : state) {
        state.PauseTiming();
        s.files.replaceContent(s.path("KVDPOS.1"), "");
        state.ResumeTiming();
        std::vector<SalesItem> items = readEveryRecord<SalesItem>(s, "KVDITEM.1");
        std::vector<InventoryItem> inventory = readEveryRecord<InventoryItem>(s, "KVDINVT.1");
        benchmark::DoNotOptimize(readEveryRecord<Recipe>(s, "KVDRECP.1"));
        benchmark::DoNotOptimize(readEveryRecord<SubRecipe>(s, "KVDSRECP.1"));
        benchmark::DoNotOptimize(readEveryRecord<BatchRecipe>(s, "KVDBRECP.1"));
        writeEveryRecord(s, "KVDITEM.1", items);
        writeEveryRecord(s, "KVDINVT.1", inventory);
        auto totals = s.files.open(s.path("KVDPOS.1"), OpenMode::ReadWrite);
        totals->writeAt(0, total);
        totals->sync();
    }
}

void BM_PostTheStore(benchmark::State& state) {
    Store& s = store();
    AffectedSegments segments = AffectedSegments::fromCheckMarks(" \xFB\xFB \xFB ");
    for (auto _ : state) {
        state.PauseTiming();
        s.resetItems();
        s.files.replaceContent(s.path("KVDPOS.1"), "");
        state.ResumeTiming();
        PostingFiles files = openPostingFiles(s.files, [&](std::string_view base) { return s.path(std::string(base) + ".1"); });
        ViewFile<FinancialTotal> totals(s.files, s.path("KVDPOS.1"));
        StoreTransaction tx(s.files, s.folder);
        std::vector<SalesItem> items;
        std::vector<bool> changed;
        stagePostingRun(files, tx, {segments, 740000, 5000.0}, &totals, {}, items, changed);
        for (size_t n = 0; n < items.size(); ++n) {
            if (changed[n]) tx.write(files.items.file(), static_cast<int>(n + 1), items[n].bytes());
        }
        tx.commit();
    }
}

BENCHMARK(BM_TheFloorOfTheFileWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostTheStore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    return kv::runAgainstBaseline(argc, argv, "BM_TheFloorOfTheFileWork", "BM_PostTheStore",
                                  "posting (ms), the floor of its file work as the baseline:");
}
