// The posting programs over damaged store files and random keys: every run ends through a
// normal path, the date selection writes nothing, and a posting run either lands or
// leaves the files as they were.
#include <gtest/gtest.h>

#include "posting_store_fixture.h"
#include "sales/posting/posting_date_selection.h"
#include "support/random_keys.h"
#include "tools/lib/financial_year.h"

namespace kv {
namespace {

using namespace kv::testing;

// A file must be named here for a change to it to show when two snapshots are compared.
const char* const StoreFiles[] = {"KVDITEM.1", "KVDINVT.1", "KVDRECP.1", "KVDSRECP.1", "KVDBRECP.1", "kvdmisc.1",
                                  "KVDPOS.1", "KVDFIN.1"};

// Joins name and contents of every listed file into one string, so a single comparison covers them
// all. A missing file adds its name with nothing after the equals sign, just as an empty one does.
std::string snapshot(const Harness& h) {
    std::string all;
    for (const char* name : StoreFiles) all += std::string(name) + "=" + (h.dir.exists(name) ? h.dir.read(name) : "") + "\n";
    return all;
}

TEST(PostingRobustness, TheDateSelectionEndsNormallyOverDamagedTablesAndRandomKeys) {
    const std::string table = fileContent(makeFinancialYear({daySerial(2026, 1, 1), daySerial(2026, 6, 1), 364, 'D'}));
    // Records are 430 bytes long. In order: 20 records of noise; one record's length plus a stray
    // byte; a good first record followed by 200 of noise; ten records from the 151st on replaced
    // by as many bytes, so those after them keep their positions; and the undamaged table.
    const std::string damaged[] = {
        randomBytes(1, 430 * 20),
        randomBytes(2, 431),
        table.substr(0, 430) + randomBytes(3, 430 * 200),
        table.substr(0, 430 * 150) + randomBytes(4, 430 * 10) + table.substr(430 * 160),
        table,
    };
    int k = 0;
    for (const std::string& bytes : damaged) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message() << "table " << k << " seed " << seed);
            Harness h;
            h.clock.set({2026, 6, 10, 9, 0, 0});
            writeRecords(h.files, h.dir.file("KVDITEM.1"), std::vector<SalesItem>{makeSalesItem({"A", 1})});
            h.dir.write("KVDFIN.1", bytes);
            const std::string before = snapshot(h);
            h.type(randomKeys(seed, 120));
            PostingDateSelection program;
            std::optional<std::string> next;
            EXPECT_NO_THROW(next = h.run(program));
            // An empty result equals none of these names, so a program that ends without naming a
            // successor fails here and is printed as <ended>.
            EXPECT_TRUE(next == "KV0000" || next == "kv0000" || next == "KV0501" || next == "<script exhausted>")
                << next.value_or("<ended>");
            EXPECT_EQ(snapshot(h), before);
        }
        ++k;
    }
}

TEST(PostingRobustness, APostingOverDamagedFilesLandsOrChangesNothing) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Harness h;
        burgerStoreFilesWithNoise(h, seed);
        const std::string before = snapshot(h);
        // Sets only the shared state, not the files, so the snapshot above still holds what the
        // engine starts from.
        handOver(h, "2356", Yesterday);
        std::string next;
        EXPECT_NO_THROW(next = runEngine(h, "P"));
        if (next == "<script exhausted>") {
            // Stopped part-way (noise overflows its fields): the message waits for a key.
            EXPECT_TRUE(h.console.shows("  Nothing was posted: the files are as they were"));
            EXPECT_EQ(snapshot(h), before);
        } else {
            EXPECT_EQ(next, "kv0int");
        }
    }
}

}  // namespace
}  // namespace kv
