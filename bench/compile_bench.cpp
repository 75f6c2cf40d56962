// Compiles a template of the greatest size: 26 numeric print cells and 26 storage cells,
// every formula at the full length of its field (40 and 44 characters, the print-if
// condition 50), each full of data numbers, totals, earlier storage cells and constants.
// A compile loads the template file, checks it, translates every formula and writes the
// compiled report file. The baseline, measured in the same run, reads the same template
// file and writes a compiled report file of the same bytes; the ratio is what checking
// and translating add to the file work.
#include <benchmark/benchmark.h>

#include "timing_reporter.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "platform/file_system.h"
#include "reports/compiler/compiled_report.h"
#include "reports/compiler/template_check.h"
#include "reports/editor/template_file.h"

namespace kv {
namespace {

// Terms joined by operators up to `length`, filled up with a constant to exactly that
// length so that no formula ends on an operator.
std::string fullFormula(std::size_t length, int seed, const std::string& first) {
    static const char* const Operators[] = {"+", "*", "-", "/"};
    std::string f = first;
    for (int k = 0;; ++k) {
        std::string term = std::string(Operators[k % 4]) + "D" + std::to_string((seed * 7 + k * 11) % 85 + 1);
        if (k % 5 == 4) term = "+TOT" + std::to_string((seed + k) % 85 + 1);
        if (f.size() + term.size() + 2 > length) break;
        f += term;
    }
    f += "+";
    f += std::string(length - f.size(), '9');
    return f;
}

ReportTemplate maximalTemplate() {
    ReportTemplate t = newTemplate('1', "/data/");
    t.control.title = "Largest template";
    t.writeText(0, 8, "All twenty-six cells");
    for (int i = 0; i < TemplateCells; ++i) {
        PrintCell& c = t.cells[static_cast<size_t>(i)];
        c = {"N", "2", "0", "N", i % 2 ? "Y" : "N", fullFormula(40, i, "(D1+D2)*D3")};
        t.placeCell(i, 8 + 3 * i);
        std::string first = i == 0 ? "D4*2" : "STC" + std::string(1, cellLetter(i - 1)) + "*D4";
        t.setStorageFormula(i, fullFormula(44, i + 26, first));
    }
    t.control.printIf = fullFormula(50, 3, "D1 IN 'ABC' AND D8>0 OR");
    return t;
}

struct Files {
    std::string folder;
    PosixFileSystem files;
    std::string compiled;

    Files() {
        char name[] = "/tmp/kv-compile-bench-XXXXXX";
        folder = std::string(mkdtemp(name)) + "/";
        ReportTemplate t = maximalTemplate();
        saveTemplate(files, folder + "LARGEST.RPT", t);
        if (!checkTemplate(t, storeDictionary()).empty()) {
            std::fprintf(stderr, "the benchmark's template does not pass the check\n");
            std::exit(1);
        }
        compiled = compiledReportText(compiledReportLines(t, storeDictionary(), ""));
    }
    ~Files() { std::filesystem::remove_all(folder); }
};

Files& files() {
    static Files f;
    return f;
}

void BM_ReadAndWriteTheFiles(benchmark::State& state) {
    Files& f = files();
    for (auto _ : state) {
        std::string bytes = f.files.readAll(f.folder + "LARGEST.RPT");
        benchmark::DoNotOptimize(bytes);
        f.files.replaceContent(f.folder + "LARGEST.PRE", f.compiled);
    }
}

void BM_CompileTheTemplate(benchmark::State& state) {
    Files& f = files();
    for (auto _ : state) {
        ReportTemplate t;
        if (loadTemplate(f.files, f.folder + "LARGEST.RPT", t) != TemplateLoad::Loaded) state.SkipWithError("load");
        auto errors = checkTemplate(t, storeDictionary());
        benchmark::DoNotOptimize(errors);
        f.files.replaceContent(f.folder + "LARGEST.PRE", compiledReportText(compiledReportLines(t, storeDictionary(), "")));
    }
    state.counters["file bytes"] = static_cast<double>(f.compiled.size());
}

BENCHMARK(BM_ReadAndWriteTheFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompileTheTemplate)->Unit(benchmark::kMicrosecond);


}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    return kv::runAgainstBaseline(argc, argv, "BM_ReadAndWriteTheFiles", "BM_CompileTheTemplate",
                                  "compile (us), reading and writing the same files as the baseline:");
}
