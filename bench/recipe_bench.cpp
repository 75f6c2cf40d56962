// Costs every recipe of a store of the greatest size for the quick reference report:
// 999 inventory items, 999 sub-recipes of 20 lines and 999 recipes of 20 lines, half of
// them sub-recipes, printed to memory. The baseline, measured in the same run, is the
// floor of that work: each record of the three files read once, without costing or
// printing; the ratio is what the costing and the report add to it.
#include <benchmark/benchmark.h>

#include "timing_reporter.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "platform/file_system.h"
#include "recipes/kv0603/recipe_reports.h"
#include "store/view_file.h"
#include "tools/lib/store_builders.h"

namespace kv {
namespace {

constexpr int Records = 999;
constexpr int Lines = 20;

class NullPrinter : public Printer {
public:
    void write(std::string_view bytes) override { bytes_ += bytes.size(); }
    size_t bytes_ = 0;
};

// The store's files in a folder of their own, removed at the end.
struct MaximumStore {
    std::string folder;
    PosixFileSystem files;
    std::unique_ptr<ViewFile<InventoryItem>> inventory;
    std::unique_ptr<ViewFile<SubRecipe>> subRecipes;
    std::unique_ptr<ViewFile<Recipe>> recipes;

    MaximumStore() {
        char name[] = "/tmp/kv-recipe-bench-XXXXXX";
        folder = std::string(mkdtemp(name)) + "/";
        inventory = std::make_unique<ViewFile<InventoryItem>>(files, folder + "KVDINVT.1");
        subRecipes = std::make_unique<ViewFile<SubRecipe>>(files, folder + "KVDSRECP.1");
        recipes = std::make_unique<ViewFile<Recipe>>(files, folder + "KVDRECP.1");
        for (int n = 1; n <= Records; ++n) {
            InventoryPlan item;
            item.name = "ITEM " + std::to_string(n);
            item.inventoryUnit = "LB";
            item.recipeUnit = "OZ";
            item.conversion = float(n % 16 + 1);
            item.sources = {{12.0f, 24.0f}, {30.0f, 50.0f}};
            // Every third item has no current cost and is costed from its purchases.
            item.currentCost = n % 3 != 0 ? 0.25f * float(n % 40 + 1) : 0.0f;
            inventory->append(makeInventoryItem(item));
        }
        for (int s = 1; s <= Records; ++s) {
            std::vector<LinePlan> lines;
            for (int k = 1; k <= Lines; ++k) lines.push_back({(s * 7 + k * 13) % Records + 1, 0.125 * k});
            subRecipes->append(makeSubRecipe("SUB " + std::to_string(s), lines));
        }
        for (int r = 1; r <= Records; ++r) {
            // Every second line names a sub-recipe.
            std::vector<LinePlan> lines;
            for (int k = 1; k <= Lines; ++k) {
                int n = (r * 11 + k * 17) % Records + 1;
                lines.push_back({k % 2 == 0 ? -n : n, 0.5 * k});
            }
            recipes->append(makeRecipe("RECIPE " + std::to_string(r), lines));
        }
    }
    ~MaximumStore() { std::filesystem::remove_all(folder); }
};

MaximumStore& store() {
    static MaximumStore s;
    return s;
}

// Baseline, the floor of the report's file work: every record of the three files it
// reads, each read once.
void BM_ReadEachRecordOnce(benchmark::State& state) {
    MaximumStore& s = store();
    for (auto _ : state) {
        size_t seen = 0;
        for (int r = 1; r <= s.recipes->count(); ++r) seen += s.recipes->read(r).bytes().size();
        for (int n = 1; n <= s.subRecipes->count(); ++n) seen += s.subRecipes->read(n).bytes().size();
        for (int n = 1; n <= s.inventory->count(); ++n) seen += s.inventory->read(n).bytes().size();
        benchmark::DoNotOptimize(seen);
    }
    state.counters["per recipe"] =
        benchmark::Counter(Records, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_QuickReferenceReport(benchmark::State& state) {
    MaximumStore& s = store();
    IngredientFiles ingredients(*s.inventory, s.subRecipes.get());
    ReportHeading heading{ReportBanner::Company, "1", "12-22-2026", "10:30:00"};
    for (auto _ : state) {
        NullPrinter out;
        printRecipeQuickReference(out, *s.recipes, ingredients, heading);
        benchmark::DoNotOptimize(out.bytes_);
    }
    state.counters["per recipe"] =
        benchmark::Counter(Records, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ReadEachRecordOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickReferenceReport)->Unit(benchmark::kMillisecond);


}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kv::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto base = reporter.time("BM_ReadEachRecordOnce"), report = reporter.time("BM_QuickReferenceReport");
    if (base && report) {
        double baseUs = *base * 1000.0 / kv::Records, reportUs = *report * 1000.0 / kv::Records;
        std::printf("\nper recipe: quick reference %.2f us, each record of its files read once %.2f us, "
                    "ratio %.2f (goal <= 2)\n",
                    reportUs, baseUs, reportUs / baseUs);
    }
    benchmark::Shutdown();
    return 0;
}
