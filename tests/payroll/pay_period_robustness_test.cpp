// The pay period screen over damaged date files and random keys: every run ends through a
// normal path, a file is only written when the operator leaves with F1, and leaving at once
// writes back what was read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "payroll/pay_period_maintenance.h"
#include "support/faulty_file_system.h"
#include "support/harness.h"
#include "support/random_keys.h"

namespace kv {
namespace {

using testing::Harness;

const char* const PayFile = "kvdpaydt.1";

// The table holds 52 records of 8 bytes. The samples lie on both sides of that limit: 17 bytes are
// two records and one stray byte, and 70 records are 18 too many.
const struct {
    const char* what;
    std::string bytes;
} Damaged[] = {
    {"52 records of noise", testing::randomBytes(1, 52 * 8)},
    {"noise with a partial record", testing::randomBytes(2, 17)},
    {"more records than the table", testing::randomBytes(3, 70 * 8)},
    {"zero bytes and 0xFF", std::string(8, '\0') + std::string(8, '\xFF') + "99/99/9913/45/0000/00/00"},
    {"separators out of place", "1/2/3/4/5/6/7/8/--/--/--  .  .  "},
};

std::string run(Harness& h, const std::string& keys) {
    h.type(keys);
    PayPeriodMaintenance program;
    std::optional<std::string> next;
    // The typed keys go into the failure message so that a failing random run can be repeated.
    EXPECT_NO_THROW(next = h.run(program)) << keys;
    return next.value_or("<ended>");
}

TEST(PayPeriodRobustness, DamagedFilesAndRandomKeysEndNormally) {
    for (const auto& d : Damaged)
        for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            Harness h;
            h.dir.write(PayFile, d.bytes);
            std::string keys = testing::randomKeys(seed, 150);
            std::string next = run(h, keys);
            // A run that ends without a successor comes back as "<ended>" and fails here too.
            EXPECT_TRUE(next == "kv0000" || next == "<script exhausted>") << d.what << ": " << next << " / " << keys;
            // The keys ran out before the operator left, so the file must still be unchanged to
            // the byte.
            if (next == "<script exhausted>") {
                EXPECT_EQ(h.dir.read(PayFile), d.bytes) << d.what << " / " << keys;
            }
        }
}

TEST(PayPeriodRobustness, LeavingAtOnceWritesBackWhatWasRead) {
    for (const auto& d : Damaged) {
        Harness h;
        h.dir.write(PayFile, d.bytes);
        EXPECT_EQ(run(h, "<F1>"), "kv0000") << d.what;
        std::string after = h.dir.read(PayFile);
        // Integer division drops a partial record: 17 bytes give 2 * 8 = 16.
        size_t whole = d.bytes.size() / 8 * 8;
        // The whole records read are written back as they were; anything beyond the table is left alone.
        EXPECT_EQ(after.substr(0, whole), d.bytes.substr(0, whole)) << d.what;
        // A shorter file grows when the missing records are written as empty dates, so only files
        // of at least 416 bytes can be compared as a whole.
        if (d.bytes.size() >= 52 * 8) {
            EXPECT_EQ(after, d.bytes) << d.what;
        }
    }
}

TEST(PayPeriodRobustness, AFailingSaveReachesTheErrorHandlerAndLosesNoDate) {
    const std::string sound = "12/27/9101/03/9201/10/92";
    const struct {
        const char* what;
        std::function<void(testing::FaultyFileSystem&)> fault;
    } faults[] = {
        {"refused first write", [](testing::FaultyFileSystem& f) { f.refuseWrite(1); }},
        {"refused fourth write", [](testing::FaultyFileSystem& f) { f.refuseWrite(4); }},
        {"disk full", [](testing::FaultyFileSystem& f) { f.diskFullAfter(3); }},
    };
    for (const auto& c : faults) {
        Harness h;
        h.dir.write(PayFile, sound);
        testing::FaultyFileSystem files;
        c.fault(files);
        // The harness's own context is bypassed to put the faulty file system in; the console is
        // still the harness's, so h.type feeds this run.
        Context ctx(h.console, h.printer, h.clock, h.launcher, files, testing::menuState(h.dir.path()));
        // The first F1 leaves the screen and so starts the save; the remaining keys are for what
        // follows the failure.
        h.type("<F1><Enter><Enter><Esc>");
        PayPeriodMaintenance program;
        std::optional<std::string> next;
        try {
            // Calling runProgram directly means that running out of keys arrives as an exception,
            // which has to be caught here.
            next = runProgram(ctx, program);
        } catch (const testing::ScriptExhausted&) {
            next = "<script exhausted>";
        }
        // Upper case tells this path from the normal exit, which returns "kv0000".
        EXPECT_EQ(next, "KV0000") << c.what;
        // Only the three original records are compared, since the file may have grown before the
        // fault struck.
        EXPECT_EQ(h.dir.read(PayFile).substr(0, sound.size()), sound) << c.what;
    }
}

}  // namespace
}  // namespace kv
