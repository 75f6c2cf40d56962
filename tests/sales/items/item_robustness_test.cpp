// The sales item program over damaged item files and random keys: every run ends through
// a normal path, and leaving at once changes nothing but a missing first record.
#include <gtest/gtest.h>

#include "sales/items/item_program.h"
#include "sales/items/item_store_fixture.h"
#include "support/faulty_file_system.h"
#include "support/random_keys.h"

namespace kv {
namespace {

using testing::ItemRecordLength;
using testing::ItemStore;

const struct {
    const char* what;
    std::string bytes;
} Damaged[] = {
    {"records of noise", testing::randomBytes(11, 3 * ItemRecordLength)},
    {"noise with a partial record", testing::randomBytes(12, 2 * ItemRecordLength + 77)},
    {"less than a record", testing::randomBytes(13, 150)},
    {"singles at the format's end", [] {
         std::string b;
         for (int i = 0; i < ItemRecordLength / 4; ++i) b += "\xFF\xFF\xFF\xFF";
         return b;
     }()},
};

bool endedNormally(const std::optional<std::string>& next) {
    return next == "KV0000" || next == "<script exhausted>";
}

TEST(ItemRobustness, DamagedFilesAndRandomKeysEndNormally) {
    for (const auto& d : Damaged)
        for (int function : {1, 3})
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                ItemStore s;
                s.h.dir.write("KVDITEM.1", d.bytes);
                std::string keys = testing::randomKeys(seed, 150);
                std::optional<std::string> next;
                EXPECT_NO_THROW(next = s.run(keys, function)) << d.what << " / " << keys;
                EXPECT_TRUE(endedNormally(next)) << d.what << " / " << keys << ": " << next.value_or("nothing");
            }
}

TEST(ItemRobustness, LeavingAtOnceChangesNothing) {
    for (const auto& d : Damaged)
        for (int function : {1, 3}) {
            ItemStore s;
            s.h.dir.write("KVDITEM.1", d.bytes);
            EXPECT_EQ(s.run("<F1>", function), "KV0000") << d.what;
            // A file without a whole record gets a blank record 1 over what it held.
            bool whole = d.bytes.size() >= size_t(ItemRecordLength);
            EXPECT_EQ(s.file(), whole ? d.bytes : SalesItem().bytes()) << d.what;
        }
}

// A save the disk refuses reaches the error handler, which returns to the main menu; the
// item file is as it was.
TEST(ItemRobustness, ARefusedSaveReachesTheErrorHandlerAndChangesNothing) {
    const struct {
        int function;
        const char* keys;
    } saves[] = {
        {1, "UNEW NAME<Enter><F1><Enter>"},  // the update
        {1, "D<Down><Enter><Enter>"},        // a delete
        {1, "A<Enter>"},                     // an add
        {3, "<Down><Enter><Enter>"},         // the reset
    };
    for (const auto& c : saves) {
        ItemStore s;
        const std::string before = s.file();
        testing::FaultyFileSystem files;
        files.refuseWrite(1);
        Context ctx(s.h.console, s.h.printer, s.h.clock, s.h.launcher, files, testing::menuState(s.h.dir.path()));
        ctx.state.RequestCode = static_cast<float>(c.function);
        s.h.type(c.keys);
        SalesItemProgram program;
        std::optional<std::string> next;
        try {
            next = runProgram(ctx, program);
        } catch (const testing::ScriptExhausted&) {
            next = "<script exhausted>";
        }
        EXPECT_EQ(next, "KV0000") << c.keys;
        EXPECT_EQ(s.file(), before) << c.keys;
    }
}

}  // namespace
}  // namespace kv
