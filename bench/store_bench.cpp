// Reading and rewriting every record of maximum-size store files (999 records each of the
// sales item, inventory and three recipe files) through the typed views, against the floor
// of that work: each file read whole and written back whole over itself. Prints the ratio
// of the two at the end.
#include <benchmark/benchmark.h>

#include "timing_reporter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/sales_item.h"
#include "store/view_file.h"
#include "tools/lib/demo_store.h"
#include "tools/lib/store_builders.h"

namespace {

constexpr int MaxRecords = 999;

// The demo store's records repeated up to 999 per file.
template <class View>
std::string fullFile(const std::vector<View>& records) {
    std::vector<View> all;
    for (int n = 0; n < MaxRecords; ++n) all.push_back(records[std::size_t(n) % records.size()]);
    return kv::fileContent(all);
}

// A temporary folder holding the five files, removed at the end.
struct Folder {
    std::string path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern + "/";
        kv::DemoStore demo = kv::buildDemoStore({2026, 12, 22});
        write("KVDITEM.1", fullFile(demo.salesItems));
        write("KVDINVT.1", fullFile(demo.inventory));
        write("KVDRECP.1", fullFile(demo.recipes));
        write("KVDSRECP.1", fullFile(demo.subRecipes));
        write("KVDBRECP.1", fullFile(demo.batchRecipes));
    }
    ~Folder() { std::filesystem::remove_all(path); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string file(const std::string& name) const { return path + name; }
};

Folder& folder() {
    static Folder f;
    return f;
}

template <class View>
void rewrite(kv::FileSystem& files, const std::string& name) {
    kv::ViewFile<View> file(files, folder().file(name));
    const int count = file.count();
    for (int n = 1; n <= count; ++n) {
        View record = file.read(n);
        benchmark::DoNotOptimize(record.bytes().data());
        file.write(n, record);
    }
}

void ViewsReadAndRewrite(benchmark::State& state) {
    kv::PosixFileSystem files;
    for (auto _ : state) {
        rewrite<kv::SalesItem>(files, "KVDITEM.1");
        rewrite<kv::InventoryItem>(files, "KVDINVT.1");
        rewrite<kv::Recipe>(files, "KVDRECP.1");
        rewrite<kv::SubRecipe>(files, "KVDSRECP.1");
        rewrite<kv::BatchRecipe>(files, "KVDBRECP.1");
    }
    state.SetItemsProcessed(state.iterations() * 5 * MaxRecords);
}

void RewriteFilesWhole(benchmark::State& state) {
    kv::PosixFileSystem files;
    for (auto _ : state) {
        for (const char* name : {"KVDITEM.1", "KVDINVT.1", "KVDRECP.1", "KVDSRECP.1", "KVDBRECP.1"}) {
            std::string bytes = files.readAll(folder().file(name));
            files.open(folder().file(name), kv::OpenMode::ReadWrite)->writeAt(0, bytes);
        }
    }
}

BENCHMARK(ViewsReadAndRewrite);
BENCHMARK(RewriteFilesWhole);

}  // namespace

int main(int argc, char** argv) {
    return kv::runAgainstBaseline(argc, argv, "RewriteFilesWhole", "ViewsReadAndRewrite",
                                  "read and rewrite of every record through the views, each file read and rewritten whole as the baseline:");
}
