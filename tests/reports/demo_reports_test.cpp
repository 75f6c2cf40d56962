#include "tools/lib/demo_reports.h"

#include <gtest/gtest.h>

#include "reports/compiler/template_compiler.h"
#include "reports/library/report_library.h"
#include "support/harness.h"
#include "tools/lib/demo_store.h"

namespace kv {
namespace {

// The demo store's templates compile when the compiler is started with their names, and
// report library maintenance, started next, lists them.
TEST(DemoReports, CompileAndAreListed) {
    testing::Harness h;
    writeDemoStore(h.files, h.dir.path(), "1", buildDemoStore({2026, 12, 22, 9, 0, 0}));
    for (const DemoReport& r : demoReports()) {
        ASSERT_TRUE(h.dir.exists(r.name + ".RPT")) << r.name;
        h.ctx.state.TemplateName = r.name;
        TemplateCompiler compiler;
        EXPECT_EQ(h.run(compiler), "kv0805") << r.name;
        EXPECT_TRUE(h.dir.exists(r.name + ".PRE")) << r.name;
    }
    ReportLibrary library("");
    EXPECT_EQ(h.run(library), "kv0000");
    EXPECT_EQ(h.dir.read("rptdir"), " 1 " + fitted("Inventory usage and cost", 30) + "STOCKUSE" +
                                        " 3 " + fitted("Sales items for a spreadsheet", 30) + "ITEMSCSV");

    // The comma-separated report: the alpha picture quoted, a comma before each later cell.
    std::string compiled = h.dir.read("ITEMSCSV.PRE");
    EXPECT_NE(compiled.find("\r\n\"\\                \\\"\r\n####.##\r\n#####\r\n######.##\r\n \r\n,\r\n,\r\n,\r\n"),
              std::string::npos);
    // Print only priced items: D04 (the second data number used) above constant 4, 0.
    EXPECT_NE(compiled.find("\r\n>0100201604\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\nend\r\n\r\nend\r\n"), std::string::npos);
}

// Where a report has a second header line of dashes, every heading stands over them.
TEST(DemoReports, HeadingsAreUnderlined) {
    for (const DemoReport& r : demoReports()) {
        const auto& lines = r.report.lines;
        if (lines[1].find('-') == std::string::npos) continue;
        for (std::size_t c = 7; c < lines[0].size(); ++c) {
            if (lines[0][c] == ' ') continue;
            EXPECT_EQ(lines[1][c], '-') << r.name << " column " << c + 1;
        }
    }
}

}  // namespace
}  // namespace kv
