#include "reports/runner/report_runner_program.h"

#include <gtest/gtest.h>

#include "reports/runner/demo_run.h"
#include "support/refused_call_run.h"

namespace kv {
namespace {

using testing::DemoRun;
using testing::goldenBytes;

std::optional<std::string> runner(DemoRun& h, std::string_view keys) {
    h.type(keys);
    ReportRunnerProgram program;
    return h.run(program);
}

// From the list: the inventory report printed, the comma-separated one written into the
// data folder, both exactly as worked out from the demo store's files; F1 goes back to
// the main menu.
TEST(ReportRunnerProgram, RunsTheDemoReportsFromTheList) {
    DemoRun h;
    EXPECT_EQ(runner(h, "<Enter><idle 9><Down><Enter><idle 9><F1>"), "KV0000");
    EXPECT_EQ(h.console.trimmedRow(2), "    Report title                      Name");
    EXPECT_EQ(h.console.trimmedRow(3), " 1 Inventory");
    EXPECT_EQ(h.console.trimmedRow(4), "    Inventory usage and cost         STOCKUSE");
    EXPECT_EQ(h.console.trimmedRow(5), " 3 Sales Item");
    EXPECT_EQ(h.console.trimmedRow(6), "    Sales items for a spreadsheet    ITEMSCSV");

    EXPECT_EQ(h.printer.output(), goldenBytes("STOCKUSE") + "\f");
    EXPECT_EQ(h.printer.jobs(), 1);
    EXPECT_EQ(h.dir.read("ITEMSCSV.CSV"), goldenBytes("ITEMSCSV"));
    EXPECT_EQ(h.console.trimmedRow(24).find("  ITEMSCSV written to " + h.dir.path()), 0u);
}

// F1 while the report runs stops it with nothing printed; a report that cannot run says
// why and the list stays.
TEST(ReportRunnerProgram, StopsAndRefusals) {
    DemoRun h;
    EXPECT_EQ(runner(h, "<Enter><F1><F1>"), "KV0000");
    EXPECT_TRUE(h.printer.output().empty());

    DemoRun damaged;
    damaged.dir.write("STOCKUSE.PRE", "1\r\n");
    EXPECT_EQ(runner(damaged, "<Enter>"), "<script exhausted>");
    // A message too long for one row goes on over the next.
    EXPECT_EQ(damaged.console.trimmedRow(24),
              "  The compiled report STOCKUSE.PRE is damaged (line 1: 99 characters were");
    EXPECT_EQ(damaged.console.trimmedRow(25), "  expected): compile it again");
    EXPECT_TRUE(damaged.printer.output().empty());
}

// A printer that is not ready gets the printer dialog; Enter prints the whole report
// again, so the printout holds it once, whole.
TEST(ReportRunnerProgram, APrinterNotReadyPrintsTheWholeReportAgain) {
    DemoRun h;
    h.printer.failWrites(1, 27);
    EXPECT_EQ(runner(h, "<Enter><idle 9><Enter><F1>"), "KV0000");
    EXPECT_EQ(h.printer.output(), goldenBytes("STOCKUSE") + "\f");

    // F1 in the dialog goes back to the main menu with nothing printed.
    DemoRun off;
    off.printer.failWrites(1, 27);
    EXPECT_EQ(runner(off, "<Enter><idle 9><F1>"), "KV0000");
    EXPECT_TRUE(off.printer.output().empty());
}

// A console that, each time the program waits for a key, tries what a save landing in
// another terminal does: take the store's landing lock.
class LandingProbe : public testing::ScriptConsole {
public:
    LandingProbe(FileSystem& files, std::string lockFile) : files_(files), lockFile_(std::move(lockFile)) {}
    std::vector<bool> landed;

protected:
    Key readKey() override {
        landed.push_back(files_.lock(lockFile_, LockKind::Exclusive, LockWait::No) != nullptr);
        return ScriptConsole::readKey();
    }

private:
    FileSystem& files_;
    std::string lockFile_;
};

// The runner reads the store under its read lock and holds the report in memory: the
// list waiting for a key, before and after a run, holds no lock, so a save that another
// terminal is landing is not held back.
TEST(ReportRunnerProgram, TheListWaitsWithoutHoldingTheStore) {
    DemoRun h;
    LandingProbe console(h.files, h.dir.path() + "KVSAVE.LCK");
    console.type("<Enter><idle 9><Down>");
    Context ctx(console, h.printer, h.clock, h.launcher, h.files, h.ctx.state);
    ReportRunnerProgram program;
    EXPECT_THROW(runProgram(ctx, program), testing::ScriptExhausted);
    EXPECT_EQ(h.printer.output(), goldenBytes("STOCKUSE") + "\f");
    EXPECT_EQ(console.landed, (std::vector<bool>{true, true, true}));
}

// A file the runner cannot read or write ends on the error screen at the runner's own
// call, not inside the file system.
TEST(ReportRunnerProgram, AFileFailureShowsTheLineOfTheRunnersCall) {
    using testing::RefusedCall;
    const struct {
        const char* file;
        RefusedCall call;
        const char* keys;
        const char* source;
        const char* callText;
    } cases[] = {
        {"rptdir", RefusedCall::Open, "", "src/reports/runner/report_list.cpp", "return files.readAll(path);"},
        {"STOCKUSE.PRE", RefusedCall::Open, "<Enter>", "src/reports/runner/report_definition.cpp",
         "return files.readAll(compiledPath);"},
        {"KVDINVT.1", RefusedCall::Open, "<Enter>", "src/reports/runner/report_job.cpp",
         "return ctx.files.readAll(ctx.files.resolve(dataFile));"},
        {"ITEMSCSV.CSV", RefusedCall::Replace, "<Down><Enter><idle 9>", "src/reports/runner/report_job.cpp",
         "ctx.files.replaceContent(*file, report.output.bytes);"},
    };
    for (const auto& c : cases) {
        DemoRun h;
        h.type(c.keys);
        ReportRunnerProgram program;
        std::string row = testing::errorRowWhenRefused(h, program, c.file, c.call);
        EXPECT_NE(row.find(testing::refusedAt(c.source, c.callText)), std::string::npos) << c.file << ": " << row;
    }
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
