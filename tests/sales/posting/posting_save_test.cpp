// A posting run on the demo store is one save, all or nothing: stopped at any of its file
// operations, with or without the unsynced writes lost, and with the recovery itself
// stopped, every file of the store is afterwards as before the run or as after it; a disk
// that fills or fails at any point ends on the engine's failure screen with the files as
// before.
#include <gtest/gtest.h>

#include "common/dates.h"
#include "posting_store_fixture.h"
#include "support/crash_sweep.h"
#include "support/faulty_file_system.h"
#include "tools/lib/demo_store.h"

namespace kv {
namespace {

using namespace kv::testing;

const DateTime Generated{2026, 12, 22, 10, 30, 0};

const char* const StagingFile = "KVDITEM.$$$";

// The demo store in the harness's folder; with `staged`, every third item's pending
// figures are also set aside in the staging file, as for a later day, to be put back after
// the run. Returns the names of every file of the store.
std::vector<std::string> writeDemo(Harness& h, bool staged) {
    h.clock.set(Generated);
    DemoStore store = buildDemoStore(Generated);
    writeDemoStore(h.files, h.dir.path(), "1", store);
    std::vector<std::string> names{StagingFile};
    for (const auto& [name, content] : demoStoreFiles(store, "1")) names.push_back(name);
    if (staged) {
        std::vector<StagedItem> records;
        for (size_t n = 1; n <= store.salesItems.size(); n += 3) records.emplace_back(int(n), store.salesItems[n - 1]);
        writeRecords(h.files, h.dir.file(StagingFile), records);
    }
    return names;
}

// The block as the date selection hands the demo store's current business day over.
void handOverCurrentDay(SharedState& s, bool staged) {
    for (int r = 0; r <= 4; ++r) s.JobParams[static_cast<size_t>(r)] = marksFor("235");
    s.JobParams[6] = " " + std::to_string(daySerial(Generated));
    s.JobParams[7] = " " + std::to_string(daySerial(Generated) - 1);
    s.JobParams[8] = staged ? "restore" : "N";
    s.JobName = "SALEPST";
    s.ReturnRoute = "VIA02KV0620";
}

// Runs the engine over the harness's folder through `files` with the keys typed.
std::string runEngineThrough(Harness& h, FileSystem& files, bool staged, const char* keys) {
    Context ctx(h.console, h.printer, h.clock, h.launcher, files, menuState(h.dir.path()));
    handOverCurrentDay(ctx.state, staged);
    h.type(keys);
    PostingEngine engine;
    try {
        return runProgram(ctx, engine).value_or("<ended>");
    } catch (const ScriptExhausted&) {
        return "<script exhausted>";
    }
}

TEST(PostingSave, StoppedAnywhereTheStoreIsBeforeOrAfterNeverAMix) {
    for (bool staged : {false, true}) {
        SCOPED_TRACE(staged ? "staged figures put back" : "nothing staged");
        Harness h;
        SweepSubject subject{h.dir.path(), writeDemo(h, staged), [&](FaultyFileSystem& files) {
                                 if (runEngineThrough(h, files, staged, "P") != "kv0int") std::exit(4);
                             }};
        for (PowerLoss loss : EveryPowerLoss) {
            SweepOutcome outcome = crashSweep(subject, loss);
            std::printf("%s: %d stops, %d recovery stops\n", describe(loss), outcome.stops, outcome.recoveryStops);
            EXPECT_GT(outcome.stops, 100) << describe(loss);
            EXPECT_GT(outcome.recoveryStops, 0) << describe(loss);
            EXPECT_EQ(outcome.faults, std::vector<std::string>()) << describe(loss);
        }
    }
}

}  // namespace
}  // namespace kv
