/*
 * Runs reports from script-style arguments through the parser, the settings file and the run, and
 * compares exit codes and output bytes with the golden texts.
 */
#include "reports/runner/report_command.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "reports/runner/demo_run.h"

namespace kv {
namespace {

using testing::goldenBytes;

// The demo store with a settings file naming it and a spool folder, read by the command
// through KV_SETTINGS as a script's run would.
struct CommandRun : testing::DemoRun {
    testing::TempDir spool, out;
    CommandRun() {
        dir.write("kv.conf", "data-folder = " + dir.path() + "\nprinter = folder " + spool.path() +
                                 "\ntoday = 2026-12-22 10:30\n");
        ::setenv("KV_SETTINGS", dir.file("kv.conf").c_str(), 1);
    }
    // The environment is process-wide, so a later test would otherwise read this fixture's
    // setting.
    ~CommandRun() { ::unsetenv("KV_SETTINGS"); }
    // Arguments the parser refuses fail the test and give -1, which no case expects.
    int run(const std::vector<std::string>& args) {
        std::string error;
        auto command = parseReportCommand(args, error);
        EXPECT_TRUE(command) << error;
        return command ? runReportCommand(*command) : -1;
    }
};

TEST(ReportCommand, RunsAReportForAScript) {
    CommandRun h;
    EXPECT_EQ(h.run({"--report", "STOCKUSE"}), 0);
    // The file name carries the today setting, 10:30 becoming 103000; the golden text has no
    // closing form feed, so it is added here.
    EXPECT_EQ(h.spool.read("KVRUN-20261222-103000.txt"), goldenBytes("STOCKUSE") + "\f");
    EXPECT_EQ(h.run({"--report", "itemscsv"}), 0);
    EXPECT_EQ(h.dir.read("itemscsv.CSV"), goldenBytes("ITEMSCSV"));
    EXPECT_EQ(h.run({"--report", "ITEMSCSV", "--output", h.out.file("items.csv"), "--store", "1"}), 0);
    EXPECT_EQ(h.out.read("items.csv"), goldenBytes("ITEMSCSV"));

    // An unknown report or store gets through the parser and fails in the run, with 1.
    EXPECT_EQ(h.run({"--report", "NOSUCH"}), 1);
    EXPECT_EQ(h.run({"--report", "STOCKUSE", "--store", "9"}), 1);
    std::string error;
    EXPECT_FALSE(parseReportCommand({"--output", "-"}, error));
    EXPECT_EQ(error, "no report named: --report NAME");
    EXPECT_FALSE(parseReportCommand({"--report"}, error));
    EXPECT_FALSE(parseReportCommand({"--report", "X", "--colour"}, error));
}

}  // namespace
}  // namespace kv
