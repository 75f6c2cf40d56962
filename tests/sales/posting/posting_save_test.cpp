// Each save of the posting engine (a posting run, the F1 reset, a held posting) is all or
// nothing: stopped at any of its file operations, with or without the unsynced writes
// lost, and with the recovery itself stopped, every file of the store is afterwards as
// before the save or as after it; a disk that fills or fails at any point ends on the
// engine's failure screen with the files as before.
//
// The store is the burger store of the engine tests, not the demo store: the demo store's
// posting has 125 stopping points and about 1,000 more in its recoveries for each kind of
// loss, some ten seconds per save here and several times that under the sanitizers, and
// its extra points are only more record writes of the same files. The burger store's save
// has every kind of point the demo store's has: the journal written and synced, every
// inventory record rewritten, changed items around one that is not (two regions of the
// item file in the journal), the totals file growing from empty, the staging file
// removed, the folder synced, the journal removed.
#include <gtest/gtest.h>

#include "posting_store_fixture.h"
#include "platform/run_error.h"
#include "support/crash_sweep.h"
#include "support/faulty_file_system.h"

namespace kv {
namespace {

using namespace kv::testing;

const std::vector<std::string> StoreFiles{"KVDITEM.1", "KVDINVT.1", "KVDRECP.1", "KVDSRECP.1", "KVDBRECP.1",
                                          "KVDHOUR.1", "kvdmisc.1", "KVDPOS.1",  "kvditem.$$$"};

struct EngineSave {
    const char* what;
    bool staged;           // figures set aside in the staging file, put back by the save
    bool heldForToday;     // orientation "A" and today's date: the posting is held
    const char* keys;
    const char* next;      // the program started once the save has landed
};

const EngineSave PostingRun{"a posting run", false, false, "P", "kv0int"};

const EngineSave EngineSaves[] = {
    PostingRun,
    {"a posting run that puts staged figures back", true, false, "P", "kv0int"},
    {"F1: the pending figures reset and staged ones put back", true, false, "<F1>", "KV0000"},
    {"a posting held for today, staged figures put back", true, true, "x", "KV0000"},
};

void writeStore(Harness& h, const EngineSave& save) {
    PostingStore store = burgerStore();
    if (save.staged) store.staged = {StagedItem(3, makeSalesItem({"SODA", 1.0f, 0, 0, 0, " ", {7, 1, 0, 7.5f, 0}}))};
    store.write(h);
}

// Runs the engine over the harness's folder through `files`, as the date selection hands
// the save over, and returns the program it started.
std::string runEngineThrough(Harness& h, FileSystem& files, const EngineSave& save, const char* keys) {
    handOver(h, "235", save.heldForToday ? Today : Yesterday, save.heldForToday ? "A" : "");
    if (save.staged) h.ctx.state.JobParams[8] = "restore";
    Context ctx(h.console, h.printer, h.clock, h.launcher, files, h.ctx.state);
    h.type(keys);
    PostingEngine engine;
    try {
        return runProgram(ctx, engine).value_or("<ended>");
    } catch (const ScriptExhausted&) {
        return "<script exhausted>";
    }
}

TEST(PostingSave, StoppedAnywhereTheStoreIsBeforeOrAfterNeverAMix) {
    for (const EngineSave& save : EngineSaves) {
        SCOPED_TRACE(save.what);
        Harness h;
        writeStore(h, save);
        SweepSubject subject{h.dir.path(), StoreFiles, [&](FaultyFileSystem& files) {
                                 if (runEngineThrough(h, files, save, save.keys) != save.next) std::exit(4);
                             }};
        for (PowerLoss loss : EveryPowerLoss) {
            SweepOutcome outcome = crashSweep(subject, loss);
            EXPECT_GT(outcome.stops, 5) << describe(loss);
            EXPECT_GT(outcome.recoveryStops, 0) << describe(loss);
            EXPECT_EQ(outcome.faults, std::vector<std::string>()) << describe(loss);
        }
    }
}

TEST(PostingSave, AFullOrFailingDiskAtAnyPointEndsOnTheFailureScreenWithTheStoreAsBefore) {
    // A disk that refuses every write from then on cannot take the old bytes back either:
    // the journal stays, and the next program start puts them back.
    const struct {
        const char* what;
        void (*fault)(FaultyFileSystem&, int n);
        const char* reason;
        bool undoneAtNextStart;
    } faults[] = {
        {"disk full", [](FaultyFileSystem& f, int n) { f.fullDiskFrom(n); }, "the disk is full.", false},
        {"device error once", [](FaultyFileSystem& f, int n) { f.failAt(n, failure::DeviceIO); }, "error 57.", false},
        {"every write refused from then on",
         [](FaultyFileSystem& f, int n) { f.failAt(n, failure::PermissionDenied, true, unsigned(FileOperation::Write)); },
         "error 70.", true},
    };
    // Both posting runs: with staged figures the staging file's removal is undone too.
    for (const EngineSave* save : {&EngineSaves[0], &EngineSaves[1]}) {
        Harness reference;
        writeStore(reference, *save);
        const FilesSnapshot before = snapshotFiles(reference.dir.path(), StoreFiles);
        ASSERT_EQ(runEngineThrough(reference, reference.files, *save, "P"), "kv0int");
        const FilesSnapshot after = snapshotFiles(reference.dir.path(), StoreFiles);
        for (const auto& c : faults) {
            int failed = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE(::testing::Message() << save->what << ", " << c.what << " at " << n);
                Harness h;
                writeStore(h, *save);
                FaultyFileSystem files;
                c.fault(files, n);
                std::string next = runEngineThrough(h, files, *save, "P");
                if (next == "kv0int") {
                    // Past the last operation the fault could hit: the save landed whole.
                    EXPECT_EQ(snapshotFiles(h.dir.path(), StoreFiles), after);
                    break;
                }
                ++failed;
                ASSERT_EQ(next, "<script exhausted>");
                EXPECT_TRUE(h.console.shows(std::string("  Posting stopped: ") + c.reason));
                EXPECT_TRUE(h.console.shows("  Nothing was posted: the files are as they were"));
                if (c.undoneAtNextStart && h.dir.exists(JournalName)) {
                    files.heal();
                    runEngineThrough(h, files, *save, "");
                }
                EXPECT_EQ(snapshotFiles(h.dir.path(), StoreFiles), before);
                EXPECT_FALSE(h.dir.exists(JournalName));
            }
            EXPECT_GT(failed, 5) << save->what << ", " << c.what;
        }
    }
}

}  // namespace
}  // namespace kv
