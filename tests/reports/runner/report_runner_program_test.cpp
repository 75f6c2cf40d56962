#include "reports/runner/report_runner_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "reports/compiler/template_compiler.h"
#include "reports/library/report_library.h"
#include "reports/runner/report_fixture.h"
#include "support/harness.h"
#include "tools/lib/demo_reports.h"
#include "tools/lib/demo_store.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

Lines golden(const std::string& name) {
    std::ifstream in(std::string(KV_SOURCE_DIR) + "/tests/reports/runner/golden/" + name + ".txt");
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_FALSE(lines.empty()) << name;
    return lines;
}

// The demo store with its reports compiled and listed, as after the report writer.
struct DemoRun : testing::Harness {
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
    std::optional<std::string> runner(std::string_view keys) {
        type(keys);
        ReportRunnerProgram program;
        return run(program);
    }
};

// From the list: the inventory report printed, the comma-separated one written into the
// data folder, both exactly as worked out from the demo store's files; F1 goes back to
// the main menu.
TEST(ReportRunnerProgram, RunsTheDemoReportsFromTheList) {
    DemoRun h;
    EXPECT_EQ(h.runner("<Enter><idle 9><Down><Enter><idle 9><F1>"), "KV0000");
    EXPECT_EQ(h.console.trimmedRow(2), "    Report title                      Name");
    EXPECT_EQ(h.console.trimmedRow(3), " 1 Inventory");
    EXPECT_EQ(h.console.trimmedRow(4), "    Inventory usage and cost         STOCKUSE");
    EXPECT_EQ(h.console.trimmedRow(5), " 3 Sales Item");
    EXPECT_EQ(h.console.trimmedRow(6), "    Sales items for a spreadsheet    ITEMSCSV");

    std::string printout;
    for (const std::string& line : golden("STOCKUSE")) printout += line + "\r\n";
    EXPECT_EQ(h.printer.output(), printout + "\f");
    EXPECT_EQ(h.printer.jobs(), 1);

    std::string csv;
    for (const std::string& line : golden("ITEMSCSV")) csv += line + "\r\n";
    EXPECT_EQ(h.dir.read("ITEMSCSV.CSV"), csv);
    EXPECT_EQ(h.console.trimmedRow(24).find("  ITEMSCSV written to " + h.dir.path() + "ITEMSCSV.CSV: 45 of 45 records"), 0u)
        << h.console.trimmedRow(24);
}

// F1 while the report runs stops it with nothing printed; a report that cannot run says
// why and the list stays.
TEST(ReportRunnerProgram, StopsAndRefusals) {
    DemoRun h;
    EXPECT_EQ(h.runner("<Enter><F1><F1>"), "KV0000");
    EXPECT_TRUE(h.printer.output().empty());

    DemoRun damaged;
    damaged.dir.write("STOCKUSE.PRE", "1\r\n");
    EXPECT_EQ(damaged.runner("<Enter>"), "<script exhausted>");
    EXPECT_EQ(damaged.console.trimmedRow(24),
              "  The compiled report STOCKUSE.PRE is damaged (line 1: 99 characters were e...");
    EXPECT_TRUE(damaged.printer.output().empty());
}

TEST(ReportRunnerProgram, AnEmptyLibrary) {
    testing::Harness h;
    h.type("<Enter><F1>");
    ReportRunnerProgram program;
    EXPECT_EQ(h.run(program), "KV0000");
    EXPECT_EQ(h.console.trimmedRow(24), "");
}

}  // namespace
}  // namespace kv
