// The pay period table's save is all or nothing: stopped at any of its file operations,
// with or without the unsynced writes lost, the table is afterwards as before the save or
// as after it; a disk that fills or fails at any point ends on the error screen with the
// table as before, the error showing the place of the program's save.
#include <gtest/gtest.h>

#include "payroll/pay_period_maintenance.h"
#include "platform/run_error.h"
#include "support/crash_sweep.h"
#include "support/faulty_file_system.h"
#include "support/harness.h"
#include "support/source_line.h"

namespace kv {
namespace {

using testing::FaultyFileSystem;
using testing::Harness;

const char* const PayFile = "kvdpaydt.1";
// Three dates of an older table: the save rewrites them and adds 49 records.
const std::string OldTable = "12/27/9101/03/9201/10/92";
// A weekly fill from 12/26/25, then Exit: all 52 records written.
const char* const FillAndSave = "<Down><Enter><Enter>122625<F1>";

// Runs the pay period program over the harness's folder through `files`.
std::optional<std::string> runThrough(Harness& h, FileSystem& files, const char* keys) {
    Context ctx(h.console, h.printer, h.clock, h.launcher, files, testing::menuState(h.dir.path()));
    h.type(keys);
    PayPeriodMaintenance program;
    try {
        return runProgram(ctx, program);
    } catch (const testing::ScriptExhausted&) {
        return "<script exhausted>";
    }
}

TEST(PayPeriodSave, StoppedAnywhereTheTableIsBeforeOrAfterNeverAMix) {
    Harness h;
    h.dir.write(PayFile, OldTable);
    testing::SweepSubject subject{h.dir.path(), {PayFile}, [&](FaultyFileSystem& files) {
                                      if (runThrough(h, files, FillAndSave) != "kv0000") std::exit(4);
                                  }};
    for (testing::PowerLoss loss : testing::EveryPowerLoss) {
        testing::SweepOutcome outcome = testing::crashSweep(subject, loss);
        EXPECT_GT(outcome.stops, 52) << describe(loss);
        EXPECT_GT(outcome.recoveryStops, 0) << describe(loss);
        EXPECT_EQ(outcome.faults, std::vector<std::string>()) << describe(loss);
    }
    EXPECT_EQ(h.dir.read(PayFile), OldTable);
}

TEST(PayPeriodSave, AFullOrFailingDiskAtAnyPointEndsOnTheErrorScreenWithTheTableAsBefore) {
    // A disk that refuses every write from then on cannot take the old bytes back either:
    // the journal stays, and the next program start puts them back.
    const struct {
        const char* what;
        void (*fault)(FaultyFileSystem&, int n);
        bool undoneAtNextStart;
    } faults[] = {
        {"disk full", [](FaultyFileSystem& f, int n) { f.fullDiskFrom(n); }, false},
        {"device error once", [](FaultyFileSystem& f, int n) { f.failAt(n, failure::DeviceIO); }, false},
        {"every write refused from then on",
         [](FaultyFileSystem& f, int n) {
             f.failAt(n, failure::PermissionDenied, true, unsigned(testing::FileOperation::Write));
         },
         true},
    };
    const int saveLine = testing::sourceLineOf("src/payroll/pay_period_maintenance.cpp", "save.commit();");
    ASSERT_NE(saveLine, 0);
    for (const auto& c : faults) {
        int failed = 0;
        for (int n = 1;; ++n) {
            Harness h;
            h.dir.write(PayFile, OldTable);
            FaultyFileSystem files;
            c.fault(files, n);
            std::optional<std::string> next = runThrough(h, files, FillAndSave);
            if (next == "kv0000") {
                // Past the last operation the fault could hit: the save landed whole.
                EXPECT_EQ(h.dir.read(PayFile).size(), 52u * 8) << c.what << " at " << n;
                break;
            }
            ++failed;
            ASSERT_EQ(next, "<script exhausted>") << c.what << " at " << n;
            EXPECT_NE(h.console.row(1).find("ERROR #"), std::string::npos) << c.what << " at " << n;
            // The failure is the program's save, wherever inside it the disk gave way.
            EXPECT_NE(h.console.row(1).find("  LINE# " + std::to_string(saveLine) + "  "), std::string::npos)
                << c.what << " at " << n << ": " << h.console.row(1);
            if (c.undoneAtNextStart && h.dir.exists("KVSTORE.JNL")) {
                files.heal();
                runThrough(h, files, "");
            }
            EXPECT_EQ(h.dir.read(PayFile), OldTable) << c.what << " at " << n;
            EXPECT_FALSE(h.dir.exists("KVSTORE.JNL")) << c.what << " at " << n;
        }
        EXPECT_GT(failed, 1) << c.what;
    }
}

}  // namespace
}  // namespace kv
