/*
 * Writes small store files with known mistakes into a temporary folder, runs checkStoreFolder over
 * it and compares the whole list of problems, so that wording and order both count. The fixture
 * gives each test a folder of its own. Files are put there first; check then reads them for one
 * store, or for all stores when the store name is empty. Putting a file again under the same name
 * replaces it, which lets a test damage a good file and check once more.
 */
#include "tools/lib/store_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/run_error.h"

#include "store/financial_day.h"
#include "store/staged_item.h"
#include "support/temp_dir.h"
#include "tools/lib/financial_year.h"
#include "tools/lib/store_builders.h"

namespace kv {
namespace {

class StoreCheck : public ::testing::Test {
protected:
    template <class View>
    void put(const char* name, const std::vector<View>& records, const std::string& tail = "") {
        // The tail follows the last whole record, which makes the file length uneven.
        dir.write(name, fileContent(records) + tail);
    }
    std::vector<std::string> check(const std::string& store = "1") { return checkStoreFolder(files, dir.path(), store); }

    kv::testing::TempDir dir;
    PosixFileSystem files;
};

TEST_F(StoreCheck, ReportsEveryReferenceOutOfRangeAndEveryPartialFile) {
    put("KVDINVT.1", std::vector<InventoryItem>{makeInventoryItem({"BEEF", "LB", "OZ", 16, {{10, 2}}}),
                                                makeInventoryItem({"CHILI (BAT)", "GL", "OZ", 128, {}})});
    // The inventory has two records and this file one, so the first two lines are valid references
    // and ingredient 3 is the first number out of range.
    put("kvdsrecp.1", std::vector<SubRecipe>{makeSubRecipe("SAUCE", {{1, 1}, {-1, 1}, {3, 1}})});
    // A negative number names a sub-recipe: -2 is sub-recipe 2, where just one exists. The line of
    // zeros names nothing and is not reported.
    put("KVDRECP.1", std::vector<Recipe>{makeRecipe("GOOD", {{1, 2}, {-1, 1}}), makeRecipe("BAD", {{0, 0}, {9, 1}, {-2, 1}})});
    put("KVDBRECP.1", std::vector<BatchRecipe>{makeBatchRecipe(2, 4, {{1, 1}}), makeBatchRecipe(5, 4, {{-1, 1}})});
    // Three records of 200 bytes and the seven letters of "partial" make 607 bytes. The whole
    // records are still checked, so LOST is reported too; NONE, given no recipe, is not.
    put("KVDITEM.1", std::vector<SalesItem>{makeSalesItem({.name = "OK", .recipe = 2}), makeSalesItem({.name = "NONE"}),
                                            makeSalesItem({.name = "LOST", .recipe = 3})}, "partial");
    SalesItem pending;
    // Item 3 is the last sales item and still valid; item 4 is one too far.
    put("KVDITEM.$$$", std::vector<StagedItem>{StagedItem(3, pending), StagedItem(4, pending)});
    EXPECT_EQ(check(), (std::vector<std::string>{
                           "KVDITEM.1: 607 bytes is not a whole number of 200-byte records (3 records and 7 bytes more)",
                           "KVDRECP.1 record 2: line 2: ingredient 9 beyond KVDINVT.1 (2 records)",
                           "KVDRECP.1 record 2: line 3: sub-recipe 2 beyond kvdsrecp.1 (1 records)",
                           "kvdsrecp.1 record 1: line 3: ingredient 3 beyond KVDINVT.1 (2 records)",
                           "KVDBRECP.1 record 2: line 1: sub-recipe 1 on a batch line",
                           "KVDBRECP.1 record 2: batch item 5 beyond KVDINVT.1 (2 records)",
                           "KVDITEM.1 record 3: recipe 3 beyond KVDRECP.1 (2 records)",
                           "KVDITEM.$$$ record 2: item 4 beyond KVDITEM.1 (3 records)",
                       }));
}

TEST_F(StoreCheck, AMissingFileCountsAsEmptyAndOtherStoresAreLeftOut) {
    put("KVDRECP.1", std::vector<Recipe>{makeRecipe("GOOD", {{1, 2}})});
    put("KVDRECP.2", std::vector<Recipe>{makeRecipe("OTHER", {{7, 2}})});
    EXPECT_EQ(check("1"), (std::vector<std::string>{"KVDRECP.1 record 1: line 1: ingredient 1 beyond KVDINVT.1 (0 records)"}));
    // With no store named both are checked, and each has one recipe whose ingredient is beyond its
    // empty inventory.
    EXPECT_EQ(check("").size(), 2u);
    EXPECT_FALSE(dir.exists("KVDINVT.1"));  // read only: nothing created
}

TEST_F(StoreCheck, EveryFieldDescriptionFileHasItsLengthChecked) {
    dir.write("kvdfinv", std::string(100, ' '));
    dir.write("kvdfpay", std::string(101, ' '));
    dir.write("kvdfsls", std::string(102, ' '));
    // The 100 bytes of kvdfinv are two whole records and give no message. These names carry no
    // store number, so store 1 still counts as having no files.
    EXPECT_EQ(check(), (std::vector<std::string>{
                           "kvdfpay: 101 bytes is not a whole number of 50-byte records (2 records and 1 bytes more)",
                           "kvdfsls: 102 bytes is not a whole number of 50-byte records (2 records and 2 bytes more)",
                           "store 1: no files of this store in " + dir.path(),
                       }));
}

// A check that finds nothing to read says so: "No problems found." for a mistyped store
// or a store file replaced by a folder was no truth.
TEST_F(StoreCheck, NothingToReadIsAProblemNotACleanStore) {
    EXPECT_EQ(check(""), std::vector<std::string>{"no store files in " + dir.path()});
    // A recipe without lines refers to nothing, so this one file is enough for a store without
    // problems.
    put("KVDRECP.1", std::vector<Recipe>{makeRecipe("GOOD", {})});
    EXPECT_TRUE(check("1").empty());
    for (const char* store : {"1000", "abc"})
        EXPECT_EQ(check(store), std::vector<std::string>{std::string("store ") + store + ": no files of this store in " +
                                                         dir.path()});
    std::filesystem::create_directory(dir.file("KVDITEM.1"));
    // Opening a FIFO to read can wait for a writer without end, so the kind of file has to be
    // looked at before it is opened.
    ASSERT_EQ(::mkfifo(dir.file("KVDINVT.1").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("KVDITEM.2"));  // another store's: not asked for
    EXPECT_EQ(check("1"), (std::vector<std::string>{"KVDITEM.1: is not a regular file", "KVDINVT.1: is not a regular file"}));
}

TEST_F(StoreCheck, AFileThatCannotBeReadIsAProblem) {
    // Refuses to open one file, as a file without read permission does.
    struct Unreadable : PosixFileSystem {
        std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
            // Matched by the end of the path, as the folder differs from run to run; other files
            // open as usual.
            if (path.ends_with("KVDINVT.1")) throw RunError(failure::PermissionDenied, "cannot open " + path);
            return PosixFileSystem::open(path, mode);
        }
    } unreadable;
    put("KVDINVT.1", std::vector<InventoryItem>{makeInventoryItem({"BEEF", "LB", "OZ", 16, {}})});
    put("KVDRECP.1", std::vector<Recipe>{makeRecipe("GOOD", {})});
    // The recipe has no lines, so the unread inventory leads to no further problem. The text in
    // brackets is the message of the RunError.
    EXPECT_EQ(checkStoreFolder(unreadable, dir.path(), "1"),
              std::vector<std::string>{"KVDINVT.1: cannot be read (cannot open " + dir.file("KVDINVT.1") + ")"});
}

TEST_F(StoreCheck, FinancialYearStatusLetters) {
    DaySerial first = daySerial(2026, 1, 5);
    // Day 11 of 28 is the current one: ten blanks, then A, then F up to the last day, which has M.
    auto year = makeFinancialYear({first, first + 10, 28, 'D'});
    put("KVDFIN.1", year);
    EXPECT_TRUE(check().empty());
    year[10].setStatus(' ');
    // Record 4 is now F and record 5 blank, which is the one step down. Records 5 to 11 are all
    // blank and the F of record 12 ascends again, so a single order problem is expected, besides
    // the lost A.
    year[3].setStatus('F');
    put("KVDFIN.1", year);
    EXPECT_EQ(check(), (std::vector<std::string>{
                           "KVDFIN.1 record 5: day status \" \" after \"F\": the status letters must ascend",
                           "KVDFIN.1: no current business day (status \"A\")",
                       }));
}

}  // namespace
}  // namespace kv
