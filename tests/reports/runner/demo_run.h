// The demo store in a test's data folder with its reports compiled and listed, as after
// the report writer, and the golden texts of the demo reports worked out from its files.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "reports/compiler/template_compiler.h"
#include "reports/library/report_library.h"
#include "support/harness.h"
#include "tools/lib/demo_reports.h"
#include "tools/lib/demo_store.h"

namespace kv::testing {

struct DemoRun : Harness {
    DemoRun() {
        writeDemoStore(files, dir.path(), "1", buildDemoStore({2026, 12, 22, 9, 0, 0}));
        for (const DemoReport& r : demoReports()) {
            ctx.state.TemplateName = r.name;
            TemplateCompiler compiler;
            run(compiler);
        }
        ReportLibrary library("");
        run(library);
        printer.clear();
    }
};

// The lines of tests/reports/runner/golden/NAME.txt.
inline std::vector<std::string> golden(const std::string& name) {
    std::ifstream in(std::string(KV_SOURCE_DIR) + "/tests/reports/runner/golden/" + name + ".txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_FALSE(lines.empty()) << name;
    return lines;
}

// The golden text with the line ends a printout or a CSV file has.
inline std::string goldenBytes(const std::string& name) {
    std::string bytes;
    for (const std::string& line : golden(name)) bytes += line + "\r\n";
    return bytes;
}

}  // namespace kv::testing
