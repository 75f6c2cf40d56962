#include "reports/runner/report_run.h"

#include <gtest/gtest.h>

#include "reports/runner/report_fixture.h"
#include "tools/lib/demo_reports.h"

namespace kv {
namespace {

using testing::definitionOf;
using testing::inventoryFile;
using testing::linesOf;
using testing::printed;
using Lines = std::vector<std::string>;

const std::string ThreeItems = inventoryFile({
    {"TOMATO", 1.25f, 1234.5f},
    {"BEEF PATTY", 2.5f, 400},
    {"ONION", 0.4f, 20.25f},
});

ReportTemplate demo(const std::string& name) {
    for (const DemoReport& r : demoReports())
        if (r.name == name) return r.report;
    ADD_FAILURE() << name;
    return {};
}

// The demo inventory report: sorted by name, the "$" and "," pictures, a storage cell,
// the report total line with the two total cells under their columns; 63 columns wide,
// so no printer codes go around it.
TEST(ReportRun, InventoryDemoReport) {
    EXPECT_EQ(printed(demo("STOCKUSE"), ThreeItems), (Lines{
        "Item                Unit cost Period usage    Usage cost",
        "------------------  --------- ------------   -----------",
        "BEEF PATTY            $  2.50        400.0   $  1,000.00",
        "ONION                 $  0.40         20.3   $      8.10",
        "TOMATO                $  1.25      1,234.5   $  1,543.13",
        "Report total                       1,654.8   $  2,551.23",
        "\f",
    }));
}

}  // namespace
}  // namespace kv
